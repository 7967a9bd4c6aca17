#pragma once
// TForm8: offsets of the marks on the printed slip.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm8 : public QDialog {
    Q_OBJECT
public:
    TForm8(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
