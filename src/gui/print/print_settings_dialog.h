#pragma once
// TForm5: the slip dialog, play options and print settings of the paper slip.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    TForm5(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
