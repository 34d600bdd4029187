#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What a normal enemy is doing.
NAMED_ENUM(EnemyStateType, TargetPlayer, MoveStraight, SelfDestruct, Die, Attack, RunFromPlayer, Idle);

} // namespace brackwold
