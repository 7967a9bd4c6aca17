#include "online/mailer_window.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TMailerForm::TMailerForm(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("MailerForm"));
    setWindowTitle(QStringLiteral("Veldmarks Ziehwerk Email-Client"));
    setFont(programFont());
}

} // namespace zw::gui
