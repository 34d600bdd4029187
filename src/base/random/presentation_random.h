#pragma once

#include "base/random/random.h"

#include <cstdint>

namespace brackwold {

/// The source for what a player only sees or hears: where reward icons scatter, which firework bursts first, the pitch
/// of a tick. It is a stream of its own beside the shared IRandom, so that an animation on one screen never shifts
/// what the game decides later, as a run's spawns and level-ups. Inject it as `IPresentationRandom& _random`.
class IPresentationRandom : public IRandom {};

/// The device's one presentation source, seeded with the shared source's seed on another increment, so that a seed
/// still repeats both.
class PresentationRandom final : public IPresentationRandom {
public:
    /// Odd, as every increment must be, and unrelated to the shared source's.
    static constexpr std::uint64_t Gamma = 0xBF58476D1CE4E5B9;

    explicit PresentationRandom(std::uint64_t seed) : _random(seed, Gamma) {}

    using IRandom::Next;
    int Next(int minInclusive, int maxExclusive) override { return _random.Next(minInclusive, maxExclusive); }
    double NextDouble() override { return _random.NextDouble(); }

private:
    Random _random;
};

} // namespace brackwold
