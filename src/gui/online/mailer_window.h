#pragma once
// TMailerForm: the small e-mail client that sends the tips.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TMailerForm : public QDialog {
    Q_OBJECT
public:
    TMailerForm(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
