#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What healed the player.
NAMED_ENUM(PlayerHealSource, Revive, Regen, HealthPotion, WaveCompletePanel, HealthPoolChange, UpgradeOption,
           HealAdBubble, EnemyHitHealthRegen);

} // namespace brackwold
