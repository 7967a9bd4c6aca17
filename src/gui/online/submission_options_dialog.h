#pragma once
// TAbgabe: options of the online submission.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TAbgabe : public QDialog {
    Q_OBJECT
public:
    TAbgabe(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
