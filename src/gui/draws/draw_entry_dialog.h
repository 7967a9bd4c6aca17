#pragma once
// TForm3: manual entry of one draw.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
