#include "print/slip_report.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TForm4::TForm4(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Form4"));
    setFont(programFont());
}

} // namespace zw::gui
