#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// How one part of a wave brings in its enemies.
NAMED_ENUM(EnemySubWaveType, Refill, Swarm, Single, MoveStraight = 4);

} // namespace brackwold
