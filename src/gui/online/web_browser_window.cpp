#include "online/web_browser_window.h"
#include "app/fixed_formats.h"
#include "app/session.h"

namespace zw::gui {

TWebbrow::TWebbrow(Session& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("Webbrow"));
    setFont(programFont());
}

} // namespace zw::gui
