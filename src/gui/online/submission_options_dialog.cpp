#include "online/submission_options_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TAbgabe::TAbgabe(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Abgabe"));
    setFont(programFont());
}

} // namespace zw::gui
