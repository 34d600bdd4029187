#pragma once

#include "base/random/i_random.h"

#include <cstdint>
#include <string>

namespace brackwold {

/// The game's generator, of the SplitMix family. It is a plain value: a copy goes on with the same draws, and as a
/// field of a record it is stored as 24 characters of base64 and continues where it stopped.
class Random final : public IRandom {
public:
    static constexpr std::uint64_t GoldenGamma = 0x9E3779B97F4A7C15;

    /// Unpredictable. To keep a run repeatable, seed it from the shared source: `Random(_random.NextSeed())`.
    Random();
    explicit Random(int seed);
    Random(std::uint64_t seed, std::uint64_t gamma) : _seed(seed), _gamma(gamma) {}

    using IRandom::Next;

    /// A range of one value draws nothing.
    int Next(int minInclusive, int maxExclusive) override;
    double NextDouble() override;
    std::uint64_t NextBits();

    /// The seed and then the gamma, most significant byte first.
    std::string ToStored() const;
    static Random FromStored(const std::string& text);

    bool operator==(const Random& other) const { return _seed == other._seed && _gamma == other._gamma; }

private:
    std::uint64_t _seed;
    std::uint64_t _gamma = GoldenGamma;
};

} // namespace brackwold
