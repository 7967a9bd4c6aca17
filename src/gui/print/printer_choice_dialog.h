#pragma once
// TDruckerwahl: choice of the printer.
#include <QDialog>

namespace zw {
class Session;
}

namespace zw::gui {

class TDruckerwahl : public QDialog {
    Q_OBJECT
public:
    TDruckerwahl(Session& session, QWidget* parent);

private:
    Session& session_;
};

} // namespace zw::gui
