#pragma once
// TForm6: the 49 number boxes with weights, for the row edit and the number pool.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    TForm6(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
