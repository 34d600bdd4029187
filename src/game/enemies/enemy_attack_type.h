#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Selects an enemy's attack strategy.
NAMED_ENUM(EnemyAttackType, Default, DashEasy, DashHard, JumpCircular, JumpCross, JumpCone, ChargedShotLine,
           SelfDestruct, RunAway);

} // namespace brackwold
