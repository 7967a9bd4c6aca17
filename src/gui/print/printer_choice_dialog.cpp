#include "print/printer_choice_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TDruckerwahl::TDruckerwahl(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Druckerwahl"));
    setFont(programFont());
}

} // namespace zw::gui
