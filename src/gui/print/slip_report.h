#pragma once
// TForm4: the report page that prints the slip.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
