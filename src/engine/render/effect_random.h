#pragma once

#include <cstdint>

namespace brackwold {

/// A small generator for decoration. Each effect has its own, so that none of them touches the game's random sequence.
class EffectRandom {
public:
    explicit EffectRandom(std::uint32_t seed) : _state(seed) {}

    /// From 0 to just under 1.
    float Value() {
        _state += 0x9e3779b9;
        std::uint32_t bits = (_state ^ _state >> 16) * 0x21f0aaad;
        bits = (bits ^ bits >> 15) * 0x735a2d97;
        return static_cast<float>(bits >> 8) * 0x1p-24f;
    }
    float Between(float low, float high) { return low + (high - low) * Value(); }
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(static_cast<double>(Value()) * count); }

private:
    std::uint32_t _state;
};

} // namespace brackwold
