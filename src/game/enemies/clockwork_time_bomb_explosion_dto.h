#pragma once

#include "base/math/vec2.h"

namespace brackwold {

/// A clockwork bomb went off on an enemy.
struct ClockworkTimeBombExplosionDto {
    Vec2 Position;
    float Damage = 0;
};

} // namespace brackwold
