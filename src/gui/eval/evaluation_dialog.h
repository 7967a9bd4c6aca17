#pragma once
// TForm9: the evaluation window.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm9 : public QDialog {
    Q_OBJECT
public:
    TForm9(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
