#include "stats/statistic_command.h"
#include "app/session.h"
#include "stats/statistics.h"
#include "widgets/core_call.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <cstring>

namespace zw::gui {

namespace {

const StatisticInfo& statisticFor(const char* handler)
{
    for (const StatisticInfo& s : chartStatistics())
        if (std::strcmp(s.handler, handler) == 0) return s;
    qFatal("no chart statistic for %s", handler);
}

} // namespace

bool runChartStatistic(Session& session, QWidget* from, const char* handler)
{
    const StatisticInfo& statistic = statisticFor(handler);
    if (!callCoreBusy(session, [&] { statistic.run(session); })) return false;
    if (statistic.showsChartPage) showChartPage(from);
    return true;
}

void showChartPage(QWidget* from)
{
    QWidget* top = from->window();
    auto* pages = top->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* chartPage = top->findChild<QWidget*>(QStringLiteral("TabSheet3"));
    if (pages && chartPage) pages->setCurrentWidget(chartPage);
}

void connectStatistic(QAbstractButton* button, Session& session, const char* handler)
{
    statisticFor(handler); // a misspelt handler shows at once, not at the first click
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&session, button, handler] { runChartStatistic(session, button, handler); });
}

} // namespace zw::gui
