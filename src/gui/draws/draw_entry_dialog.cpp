#include "draws/draw_entry_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm3::TForm3(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Zahlen der Ziehung eingeben"));
    setFont(programFont());
}

} // namespace zw::gui
