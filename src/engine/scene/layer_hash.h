#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What kind of thing a node is. The layers of two nodes decide whether their colliders meet.
NAMED_ENUM(LayerHash, Default = 0, Player = 3, UI = 6, Enemy = 7, PlayerWeapon = 8, PickUpItem = 9,
           PlayerPickUpAura = 10, EnemyDamageable = 11, PlayerDamageable = 12, BreakableItem = 13,
           PlayerEnvironmentEffects = 14);

} // namespace brackwold
