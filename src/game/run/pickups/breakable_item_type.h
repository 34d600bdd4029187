#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What a breakable object can hold.
NAMED_ENUM(BreakableItemType, Shockwave, Shield, Freeze, GoldRush, FireBreath, Rage, Magnet, UltimateActivate,
           EventLuckyWheelNormal, EventLuckyWheelRare);

} // namespace brackwold
