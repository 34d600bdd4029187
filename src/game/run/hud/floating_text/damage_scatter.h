#pragma once

#include "base/math/vec2.h"
#include "base/random/random.h"

#include <array>
#include <cstddef>

namespace brackwold {

/// Where each damage number stands about the one who was hit: a random point within the spread, the one of a few
/// such points that stands farthest from the numbers shown just before. A boss or a crowd takes many hits in one
/// place, and numbers drawn each on its own random point pile up into stacks that nobody can read.
class DamageScatter {
public:
    /// Candidates drawn for each number, and how many of the latest numbers they keep away from. A number stays some
    /// 0.7 s, in which a crowd takes far more hits than this, so the latest are also the nearest in time.
    static constexpr int Candidates = 6;
    static constexpr std::size_t Remembered = 12;

    explicit DamageScatter(std::uint64_t seed) : _random(seed) {}

    /// The place of a number over `origin`, no farther from it than `spread`.
    Vec2 Next(Vec2 origin, float spread);

private:
    float RoomAt(Vec2 place) const;

    Random _random;
    std::array<Vec2, Remembered> _latest{};
    std::size_t _count = 0;
};

} // namespace brackwold
