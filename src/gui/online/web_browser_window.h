#pragma once
// TWebbrow: the embedded browser window.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TWebbrow : public QDialog {
    Q_OBJECT
public:
    TWebbrow(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
