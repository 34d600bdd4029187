#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// A slot of a tier: below its points (or premium without the pass), reached and waiting, or claimed.
NAMED_ENUM(BattlePassTierState, Locked, Unlocked, Collected);

} // namespace brackwold
