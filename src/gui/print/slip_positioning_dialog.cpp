#include "print/slip_positioning_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm8::TForm8(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Positionierung des Scheindruckes"));
    setFont(programFont());
}

} // namespace zw::gui
