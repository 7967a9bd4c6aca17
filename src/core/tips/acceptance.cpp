#include "tips/acceptance.h"
#include "app/session.h"
#include "tips/draw_scans.h"

namespace zw {

GeneratorOptionIndex::GeneratorOptionIndex(const Options& o)
{
    const auto ix = [&o](const char* name) { return o.indexOf(QLatin1String(name)); };
    maxOverlapOn = ix("CheckBox3");
    maxOverlap = ix("UpDown3");
    minOverlapOn = ix("CheckBox24");
    minOverlap = ix("UpDown9");
    eachTip = ix("CheckBox27");
    pairRule = ix("CheckBox8");
    noTriples = ix("CheckBox18");
    sumFrom = ix("UpDown1");
    sumTo = ix("UpDown2");
    bonus = ix("CheckBox35");
    lastOn = ix("CheckBox4");
    lastLimit = ix("UpDown4");
    secondLastOn = ix("CheckBox5");
    secondLastLimit = ix("UpDown5");
    thirdLastOn = ix("CheckBox23");
    thirdLastLimit = ix("UpDown11");
    evenOn = ix("CheckBox25");
    evenMin = ix("UpDown15");
    oddOn = ix("CheckBox26");
    oddMin = ix("UpDown16");
    recentOn = ix("CheckBox28");
    recentHits = ix("UpDown17");
    recentDraws = ix("UpDown18");
    recent2On = ix("CheckBox34");
    recent2Hits = ix("UpDown20");
    recent2Draws = ix("UpDown21");
    databaseOn = ix("CheckBox9");
    databaseHits = ix("UpDown6");
    primesOn = ix("CheckBox22");
    primesMin = ix("UpDown10");
}

AcceptanceTests::AcceptanceTests(Session& session) : index(session.options), s_(session) {}

bool AcceptanceTests::on(int i) const
{
    return s_.options.value(i).toBool();
}
int AcceptanceTests::value(int i) const
{
    return s_.options.value(i).toInt();
}

// Against every tip placed so far (rows left empty overlap 0). With CheckBox27
// each overlap must lie within the limits; otherwise the limits apply to the
// placed tips as a whole.
bool AcceptanceTests::otherTips(const Tip& c) const
{
    int largest = 0, smallest = 6;
    for (int i = 0; i < placedRows; ++i) {
        const int o = overlap(c, placed[std::size_t(i)]);
        largest = std::max(largest, o);
        smallest = std::min(smallest, o);
        if (on(index.eachTip) && (o > value(index.maxOverlap) || o < value(index.minOverlap)))
            return false;
    }
    if (on(index.maxOverlapOn) && smallest > value(index.maxOverlap)) return false;
    if (on(index.minOverlapOn) && largest < value(index.minOverlap)) return false;
    return true;
}

int AcceptanceTests::drawOverlap(const Tip& c, const DrawValues& d, bool bonus) const
{
    int n = 0;
    for (const int x : c)
        for (std::size_t k = 0; k < (bonus ? 7u : 6u); ++k)
            n += x == d[k];
    return n;
}

bool AcceptanceTests::accept(int row, const Tip& c, int sum)
{
    if (row >= 2 && !otherTips(c)) return false;

    bool pair = false, triple = false;
    for (std::size_t k = 0; k + 1 < 6; ++k) {
        const bool next = c[k + 1] == c[k] + 1;
        pair = pair || next;
        triple = triple || (next && k + 2 < 6 && c[k + 2] == c[k] + 2);
    }
    if (on(index.pairRule) && !pair) return false;
    if (on(index.noTriples) && triple) return false;

    if (sum < value(index.sumFrom) || sum > value(index.sumTo)) return false;

    const bool bonus = on(index.bonus);
    const int lastLimit = value(index.lastLimit);
    if (on(index.lastOn) && 0 < lastLimit && lastLimit < drawOverlap(c, draws.last, bonus))
        return false;
    const int secondLimit = value(index.secondLastLimit);
    if (on(index.secondLastOn) && secondLimit > 0 &&
        drawOverlap(c, draws.secondLast, bonus) > secondLimit)
        return false;
    const int thirdLimit = value(index.thirdLastLimit);
    if (on(index.thirdLastOn) && thirdLimit > 0 &&
        drawOverlap(c, draws.thirdLast, bonus) > thirdLimit)
        return false;

    int even = 0;
    for (const int x : c)
        even += x % 2 == 0;
    if (on(index.evenOn) && even < value(index.evenMin)) return false;
    if (on(index.oddOn) && 6 - even < value(index.oddMin)) return false;

    if (!on(index.recentOn)) return true;
    const int mitZusatz = bonus ? 7 : 6;
    if (!dreierodervierer(s_, c, mitZusatz, value(index.recentHits), value(index.recentDraws)))
        return false;
    if (on(index.recent2On) &&
        !dreierodervierer(s_, c, mitZusatz, value(index.recent2Hits), value(index.recent2Draws)))
        return false;
    if (on(index.databaseOn) && !Secheroderfuenfer(s_, c)) return false;
    if (on(index.primesOn) &&
        primzahlen(c[0], c[1], c[2], c[3], c[4], c[5]) < value(index.primesMin))
        return false;
    return true;
}

} // namespace zw
