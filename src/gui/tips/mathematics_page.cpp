#include "tips/mathematics_page.h"
#include "app/session.h"

namespace zw::gui {

MathematicsPage::MathematicsPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("TabSheet10"));
}

} // namespace zw::gui
