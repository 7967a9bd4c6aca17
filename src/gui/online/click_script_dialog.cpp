#include "online/click_script_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TVKSForm::TVKSForm(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("VKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));
    setFont(programFont());
}

} // namespace zw::gui
