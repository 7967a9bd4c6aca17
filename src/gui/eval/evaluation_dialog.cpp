#include "eval/evaluation_dialog.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm9::TForm9(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form9"));
    setFont(programFont());
}

} // namespace zw::gui
