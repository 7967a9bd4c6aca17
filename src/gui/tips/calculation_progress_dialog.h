#pragma once
// TForm7: progress of a calculation.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    TForm7(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
