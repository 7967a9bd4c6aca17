#include "tips/statistics_options_page.h"
#include "app/session.h"

namespace zw::gui {

StatisticsOptionsPage::StatisticsOptionsPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

} // namespace zw::gui
