#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// The kinds of thing that weapons can hit.
NAMED_ENUM(DamageableType, Enemy, BreakableItem, CustomDamageable);

} // namespace brackwold
