#pragma once

#include "base/random/i_random.h"

#include <array>
#include <string_view>

namespace brackwold {

/// Knuth's subtractive generator with a count of its draws. The seed and that count rebuild it exactly, which is how a
/// resumed run goes on with the same level-up choices.
class StateRandom final : public IRandom {
public:
    /// Skips `forward` draws.
    explicit StateRandom(int seed, int forward = 0);

    using IRandom::Next;

    /// From 0 up to, but not including, the largest int.
    int Next();
    int Next(int maxExclusive) { return Next(0, maxExclusive); }

    /// Always one draw. Equal bounds give that bound.
    int Next(int minInclusive, int maxExclusive) override;
    double NextDouble() override;

    int NumberOfInvokes() const { return _numberOfInvokes; }

private:
    static constexpr int TableSize = 55;

    std::array<int, TableSize> _table{};
    int _position = 0;
    int _numberOfInvokes = 0;
};

/// The seed of a run's StateRandom. It differs between devices and from run to run. The id is ASCII.
int GetRunSeed(std::string_view userId, int runsStarted);

} // namespace brackwold
