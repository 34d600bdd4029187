#pragma once

#include "base/math/rect.h"
#include "base/math/vec2.h"
#include "base/random/random.h"

#include <span>

namespace brackwold {

/// Where each damage number stands about the one who was hit: a random point within the spread, the one of a few
/// such points whose number keeps clearest of the numbers shown. A boss or a crowd takes many hits in one place, and
/// numbers drawn each on its own random point pile up into stacks, or line up into what reads as one long number.
class DamageScatter {
public:
    /// Candidates drawn for each number. Most hits are joined to a number already shown, so this is not per hit.
    static constexpr int Candidates = 12;
    /// How much farther a number may stand when the spread has no room left.
    static constexpr float FullSpreadFactor = 2;

    struct Place {
        Vec2 Position;
        /// How far its box keeps from the nearest box shown, along the axis on which they stand apart most: negative
        /// when they overlap.
        float Clearance = 0;
    };

    explicit DamageScatter(std::uint64_t seed) : _random(seed) {}

    /// The place of a number over `origin`, whose box is `box` when it stands at the origin, away from the boxes
    /// `shown`: no farther from it than `spread`, or than twice that where the spread is full.
    Place Next(Vec2 origin, float spread, const Rect& box, std::span<const Rect> shown);

private:
    Random _random;
};

} // namespace brackwold
