#include "tips/slip_optimisation_page.h"
#include "app/session.h"

namespace zw::gui {

SlipOptimisationPage::SlipOptimisationPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("TabSheet9"));
}

} // namespace zw::gui
