#include "stats/statistics.h"

namespace zw {

const std::vector<StatisticInfo>& chartStatistics()
{
    static const std::vector<StatisticInfo> all{
        {QStringLiteral("frequency"), "SpeedButton2Click", showNumberFrequency, false},
        {QStringLiteral("overdue"), "Button5Click", showOverdueNumbers, true},
        {QStringLiteral("superzahl"), "SpeedButton3Click", showSuperzahlFrequency, false},
        {QStringLiteral("superzahl-overdue"), "Button8Click", showSuperzahlOverdue, true},
        {QStringLiteral("pairs"), "Button2Click", showPairs, true},
        {QStringLiteral("triples"), "Button3Click", showTriples, true},
        {QStringLiteral("quadruples"), "Button4Click", showQuadruples, true},
        // The sum chart's own buttons switch to the chart page before it runs.
        {QStringLiteral("sums"), "SpeedButton9Click", showSumDistribution, false},
        {QStringLiteral("primes"), "Button9Click", showPrimeCounts, true},
        {QStringLiteral("odd"), "Button10Click", showOddCounts, true},
        {QStringLiteral("even"), "Button11Click", showEvenCounts, true},
        {QStringLiteral("tips"), "Button6Click", showTipDistribution, true},
    };
    return all;
}

const StatisticInfo* findStatistic(const QString& name)
{
    for (const auto& s : chartStatistics())
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace zw
