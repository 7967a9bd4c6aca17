#include "print/print_settings_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm5::TForm5(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Druckeeinstellungen für den Lottoschein"));
    setFont(programFont());
}

} // namespace zw::gui
