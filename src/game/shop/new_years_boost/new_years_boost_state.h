#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Which mode's chapters the boost follows in its window; MaxedOut when neither has enough chapters ahead. Stored by
/// its number.
NAMED_ENUM(NewYearsBoostState, Inactive, GameModeNormal, GameModeHard, MaxedOut);

} // namespace brackwold
