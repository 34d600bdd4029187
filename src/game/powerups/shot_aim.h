#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Where a weapon's shots go, as the key `Aim` of its tuning says. Static leaves it to the weapon's presenter.
/// - Facing: one movement along the hero's facing, at the shot's speed.
/// - RandomCone: one velocity each, within 15 degrees of a random direction.
/// - RandomEnemies: the positions of different random enemies, the last repeated when they run out.
/// - Ring, Fan: unit directions that turn with time, spread evenly round the hero or by the configured step.
/// - ClosestToHero, BiggestHp, ClosestToFirstEnemy: that many enemies, in that order.
/// - AllByDistance: every enemy in sight, nearest first.
NAMED_ENUM(ShotAim, Static, Facing, RandomCone, RandomEnemies, Ring, Fan, ClosestToHero, BiggestHp, ClosestToFirstEnemy,
           AllByDistance);

} // namespace brackwold
