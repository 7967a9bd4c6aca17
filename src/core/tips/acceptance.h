#pragma once
// The generator's acceptance tests for one candidate tip, in their order: the
// overlap with the tips placed in this run, consecutive numbers, the sum, the
// last three draws, even, odd, the database scans and the primes. Every limit
// is read from the options when its test runs; only the positions of the
// options are looked up once.
#include "tips/number_pool.h"
#include "tips/tip_check.h"

#include <array>

namespace zw {

class Options;
class Session;

struct GeneratorOptionIndex {
    explicit GeneratorOptionIndex(const Options& options);
    int maxOverlapOn, maxOverlap;             // CheckBox3, UpDown3
    int minOverlapOn, minOverlap;             // CheckBox24, UpDown9
    int eachTip;                              // CheckBox27
    int pairRule, noTriples;                  // CheckBox8, CheckBox18
    int sumFrom, sumTo;                       // UpDown1, UpDown2
    int bonus;                                // CheckBox35
    int lastOn, lastLimit;                    // CheckBox4, UpDown4
    int secondLastOn, secondLastLimit;        // CheckBox5, UpDown5
    int thirdLastOn, thirdLastLimit;          // CheckBox23, UpDown11
    int evenOn, evenMin;                      // CheckBox25, UpDown15
    int oddOn, oddMin;                        // CheckBox26, UpDown16
    int recentOn, recentHits, recentDraws;    // CheckBox28, UpDown17, UpDown18
    int recent2On, recent2Hits, recent2Draws; // CheckBox34, UpDown20, UpDown21
    int databaseOn, databaseHits;             // CheckBox9, UpDown6
    int primesOn, primesMin;                  // CheckBox22, UpDown10
};

// How many value pairs of the two are equal (a number held twice counts twice).
template <class A, class B> int overlap(const A& a, const B& b)
{
    int n = 0;
    for (const int x : a)
        for (const int y : b)
            n += x == y;
    return n;
}

class AcceptanceTests {
public:
    explicit AcceptanceTests(Session& session);

    // True when the sorted candidate of grid row `row` (1..12) passes. The
    // database scans leave the last draw they examined in the window state.
    bool accept(int row, const Tip& sorted, int sum);

    GeneratorOptionIndex index;
    LastDraws draws;
    std::array<Tip, 12> placed{}; // row r's stored tip, six zeros for an empty row
    int placedRows = 0;           // rows 1..placedRows are placed

private:
    bool otherTips(const Tip& c) const;
    int drawOverlap(const Tip& c, const DrawValues& d, bool bonus) const;
    bool on(int index) const;
    int value(int index) const;

    Session& s_;
};

} // namespace zw
