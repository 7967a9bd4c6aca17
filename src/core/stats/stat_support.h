#pragma once
// Pieces the statistics share: reading the draws once, exact rounding, the
// prime colouring and writing a row of counters into the chart.
#include "app/session.h"
#include "stats/chart_data.h"

#include <algorithm>
#include <span>

namespace zw::stats {

// Visits every stored draw in file order with one pass of block reads. Throws
// zw::Error (file error) before the caller has changed anything.
template <class Visit> void scanDraws(const Session& session, Visit&& visit)
{
    session.drawFile().forEachBlock([&](std::span<const TZiehung> block) {
        for (const TZiehung& d : block) visit(d);
        return true;
    });
}

// numerator / denominator rounded to the nearest whole number, halves to even,
// for non-negative values; 0 when nothing was counted.
inline qint64 roundedQuotient(qint64 numerator, qint64 denominator)
{
    if (denominator <= 0) return 0;
    qint64 q = numerator / denominator;
    const qint64 twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
    return q;
}

constexpr bool isPrimeNumber(int n)
{
    switch (n) {
    case 2: case 3: case 5: case 7: case 11: case 13: case 17: case 19:
    case 23: case 29: case 31: case 37: case 41: case 43: case 47:
        return true;
    default:
        return false;
    }
}

constexpr PointColour primeColour(int n) { return isPrimeNumber(n) ? PointColour::Red : PointColour::Green; }

enum class Colouring { Series, Primes };

// Adds the points X = first..last with Y = counters[X], in order, and fixes the
// value axis to the smallest and largest of the plotted values.
template <std::size_t N>
void addCounterPoints(ChartData& chart, const std::array<int, N>& counters, int first, int last, Colouring colouring)
{
    static_assert(N > 0);
    int lo = counters[std::size_t(first)], hi = lo;
    for (int x = first; x <= last; ++x) {
        const int v = counters[std::size_t(x)];
        chart.addPoint(x, v, colouring == Colouring::Primes ? primeColour(x) : PointColour::Green);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    chart.setValueAxisFixed(lo, hi);
}

// Copies a stored draw into the current-draw numbers (six numbers, bonus, Superzahl).
inline void loadCurrentNumbers(WindowState& state, const TZiehung& d)
{
    for (std::size_t i = 0; i < 6; ++i) state.Zahl[i] = d.Zahlen[i];
    state.Zahl[6] = d.Bonus;
    state.Zahl[7] = d.Superzahl;
}

} // namespace zw::stats
