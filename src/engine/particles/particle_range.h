#pragma once

#include "engine/render/effect_random.h"

#include <string>

namespace brackwold {

/// A number that each particle draws for itself. In a template it is "0.5" or "0.3..0.8".
struct ParticleRange {
    float Low = 0;
    float High = 0;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : Low(value), High(value) {}
    constexpr ParticleRange(float low, float high) : Low(low), High(high) {}

    float Draw(EffectRandom& random) const { return random.Between(Low, High); }

    std::string ToStored() const;
    static ParticleRange FromStored(const std::string& text);
};

} // namespace brackwold
