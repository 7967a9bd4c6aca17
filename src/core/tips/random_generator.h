#pragma once
// The program's one random generator. Every random choice goes through it, so
// a seed (the lucky number) reproduces a run as long as the same draws are made
// in the same order.
#include <QString>
#include <cstdint>
#include <optional>

namespace zw {

class Clock;
class Session;

class RandomGenerator {
public:
    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // A draw in the range 0 .. n-1 (n >= 1): the seed advances first, the
    // result is the upper half of the 64-bit product n * seed.
    std::uint32_t next(std::uint32_t n)
    {
        seed_ = seed_ * 134775813u + 1u;
        return std::uint32_t((std::uint64_t(n) * seed_) >> 32);
    }

    // Start-up: the milliseconds of the clock's moment, cut to 32 bits.
    void seedFromClock(const Clock& clock);

private:
    std::uint32_t seed_ = 0;
};

// The lucky number as typed: a 32-bit whole number with an optional sign;
// nothing for any other text.
std::optional<std::int32_t> parseLuckyNumber(const QString& text);

// "Glückszahl setzen" after the input box: the proposal's draw has already
// been made; a whole number becomes the seed, any other text leaves it.
// Returns whether the text was taken.
bool applyLuckyNumber(Session& session, const QString& text);

// The lucky-number box: draws the proposal (0 .. 99998), then asks with the
// title message 30 and " (1-99999999)?" and the prompt message 31. The answer
// is nothing when the box was cancelled; without dialogs it is the proposal.
struct LuckyNumberAnswer {
    QString proposal;
    std::optional<QString> answer;
};
LuckyNumberAnswer askLuckyNumberText(Session& session);

// "Glückszahl setzen": proposes a number (one draw in 0 .. 99998), asks with the
// input box (cancel returns the proposal), takes the answer as the seed, or shows
// message 34 when it is not a whole number. Without dialogs the proposal is taken.
void askLuckyNumber(Session& session);

} // namespace zw
