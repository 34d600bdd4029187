#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What a shot can lay on an enemy.
NAMED_ENUM(StatusEffectType, None, Freeze, Slow, Poison, Burn, Bleed, Stun, Curse, ClockworkBomb);

} // namespace brackwold
