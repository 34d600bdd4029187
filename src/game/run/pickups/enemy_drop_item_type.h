#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// What an enemy can drop.
NAMED_ENUM(EnemyDropItemType, None = -1, XpSmall, Health, Chest, XpMedium, XpLarge, CoinOne, GuildEventPoints,
           LootGoblinChest);

} // namespace brackwold
