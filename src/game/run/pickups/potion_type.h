#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What drinking a potion does.
NAMED_ENUM(PotionType, Shield, Rage, Shockwave, Defence, ExplodingEnemies, DoubleProjectile);

} // namespace brackwold
