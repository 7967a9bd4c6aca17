#pragma once
// TVKSForm: choice of the click script for the file hand-off.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TVKSForm : public QDialog {
    Q_OBJECT
public:
    TVKSForm(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
