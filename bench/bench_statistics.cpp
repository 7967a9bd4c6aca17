// Chart statistics over 5,000 draws: each run reads the draw file once and
// rewrites the chart, as a click on the chart page does.
#include "app/clock.h"
#include "app/session.h"
#include "bench_support.h"
#include "stats/statistics.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The public history, continued with its own draws on the following Saturdays
// and Wednesdays until there are `n`; synthetic draws when the history is absent.
std::vector<zw::TZiehung> benchDraws(int n)
{
    QString path = qEnvironmentVariable("ZIEHWERK_SHARED_DIR");
    path = path.isEmpty() ? QStringLiteral(ZIEHWERK_HISTORY_CSV) : path + QStringLiteral("/data/lotto649-history.csv");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::printf("history not found (%s): synthetic draws\n", qPrintable(path));
        return zw::bench::syntheticDraws(n);
    }
    std::vector<zw::TZiehung> draws;
    QTextStream in(&f);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u',');
        if (c.size() < 8) continue;
        zw::TZiehung d;
        d.Datum = zw::toDayCount(QDate::fromString(c[0], Qt::ISODate));
        for (int i = 0; i < 6; ++i) d.Zahlen[std::size_t(i)] = std::uint8_t(c[i + 1].toInt());
        d.Bonus = std::uint8_t(c[7].toInt());
        d.Superzahl = std::uint8_t((d.Zahlen[0] + d.Bonus) % 10);
        draws.push_back(d);
    }
    const std::size_t history = draws.size();
    for (std::size_t i = 0; draws.size() < std::size_t(n); ++i) {
        zw::TZiehung d = draws[i % history];
        const int last = zw::weekdayOf(draws.back().Datum);
        d.Datum = draws.back().Datum + (last == zw::Saturday ? 4 : 3);
        draws.push_back(d);
    }
    draws.resize(std::size_t(n));
    return draws;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    zw::FixedClock clock(QDate(2040, 1, 1));
    zw::Session session(clock);
    session.state.Home = zw::withTrailingSeparator(dir.path());
    session.state.ZahlenFile = zw::DrawFile::defaultName();
    const auto draws = benchDraws(5000);
    session.drawFile().rewrite(draws, QStringLiteral("ZahlenCA.dat~"));
    session.options.set(QStringLiteral("DateTimePicker2"), zw::FirstDrawDay);
    session.options.set(QStringLiteral("DateTimePicker1"), draws.back().Datum);
    // Something for the tip distribution to count.
    for (int row = 0; row < zw::TipRows; ++row)
        for (int p = 0; p < zw::TipPositions; ++p) session.grid.setField(row, p, QString::number(1 + (row * 7 + p * 5) % 49));

    std::printf("chart statistics over %zu draws, median of 101 runs (file read included)\n", draws.size());
    for (const auto& s : zw::chartStatistics()) {
        s.run(session); // warm the file cache
        const double us = zw::bench::medianMicros(101, [&] { s.run(session); });
        const QByteArray label = QStringLiteral("%1 (%2)").arg(s.name, QLatin1String(s.handler)).toUtf8();
        zw::bench::report(label.constData(), us, 2000);
    }
    return 0;
}
