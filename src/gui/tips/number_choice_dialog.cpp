#include "tips/number_choice_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm6::TForm6(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
    setFont(programFont());
}

} // namespace zw::gui
