#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Direct hits are Default; the others are the ticks of burn, poison and bleed.
NAMED_ENUM(DamageType, Default, Fire, Poison, Bleeding);

} // namespace brackwold
