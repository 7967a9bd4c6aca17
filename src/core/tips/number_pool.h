#pragma once
// The weighted number pool of a generator run: a list of entries in which a
// number occurs as often as the user's statistical preferences weight it.
// Candidates are drawn entry by entry with the program's random generator, so
// the order of the entries is part of what a lucky number reproduces.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zw {

class NumberChoice;
class Session;

// Six numbers, bonus number and Superzahl digit of a draw, in stored order.
using DrawValues = std::array<int, 8>;

struct LastDraws {
    DrawValues last{}, secondLast{}, thirdLast{};
};

class NumberPool {
public:
    // Entries at positions 0 .. end(); 0 means no number (only while building,
    // and at position 0 after a rebuild from the dialog).
    const std::vector<int>& entries() const { return entries_; }
    int at(int position) const { return entries_[std::size_t(position)]; }
    int end() const { return int(entries_.size()) - 1; } // -1 when empty
    int size() const { return int(entries_.size()); }
    bool empty() const { return entries_.empty(); }

    void clear() { entries_.clear(); }
    // Appends at end() + 1; the pool grows past 501 entries when asked to, so
    // no source loses entries to another.
    void append(int number, int times = 1)
    {
        entries_.insert(entries_.end(), std::size_t(times), number);
    }
    // Every entry equal to one of `values` becomes 0.
    template <class Values> void removeEqual(const Values& values)
    {
        for (int& e : entries_)
            for (const int v : values)
                if (e == v && e != 0) e = 0;
    }
    void removeBelow(int limit);    // every entry below `limit` becomes 0
    void removeFirstOf(int number); // the entry at the lowest position equal to `number` becomes 0
    // Closes the gaps: scanning upwards, a 0 takes the last entry and the pool
    // shortens, again while the entry moved in is 0.
    void compact();

    // How many different numbers 1..49 the pool holds.
    int distinctNumbers() const;
    int count(int number) const;

    bool operator==(const NumberPool&) const = default;

private:
    std::vector<int> entries_;
};

// round(numerator / denominator) to the nearest whole number, halves to even;
// denominator > 0. The band bounds are exact fractions, so no binary fraction
// can tip a half the wrong way.
int roundHalfEven(std::int64_t numerator, std::int64_t denominator);

// Band bounds of a statistic with value axis [Min, Max], R = Max - Min.
struct Band {
    int lower, upper;
};
Band frequentGroupBand(int Min, int Max); // round(Max - 0.3 R) .. round(Max), counts above lower
Band rareGroupBand(int Min, int Max);     // 0 .. round(Min + 0.3 R), counts above 0
// The percentage bands of the number statistics, P percent of R, halved for
// the second pass (share 100 or 200).
Band frequentNumberBand(int Min, int Max, int P,
                        int share);                      // round(Max - R P / share) .. round(Max)
Band rareNumberBand(int Min, int Max, int P, int share); // round(Min) .. round(Min + R P / share)

// Status texts and page switches while the pool is built (the generator's
// state forwards them to the window).
class PoolProgress {
public:
    virtual ~PoolProgress() = default;
    virtual void status(const QString& text) = 0;
    virtual void chartShown() {}
};

// Steps 1 to 16 of the construction: the chosen statistics through the band
// rule, neighbours of the last draw, base entries, the last draws and the date
// numbers taken out, compaction. Runs the statistics on the session (they
// rewrite the chart and the state they write). Throws zw::Error on file errors.
NumberPool buildNumberPool(Session& session, const LastDraws& draws, PoolProgress* progress);

// The list step's dialog contents: box n checked when n has an entry, its
// weight the number of its entries.
void showPoolInDialog(const NumberPool& pool, NumberChoice& dialog);
// "&Rechnen": every checked number n, in order, gets weight + 1 entries (an
// empty or zero weight counting as 1), from position 1 on; position 0 stays
// without a number.
NumberPool poolFromDialog(const NumberChoice& dialog);

} // namespace zw
