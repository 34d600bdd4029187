#pragma once

#include "base/records/named_enum.h"
#include "game/economy/item_dto.h"

namespace brackwold {

class IRandom;

NAMED_ENUM(LootGoblinRewardType, Item, Upgrade);

struct LootGoblinRewardDto {
    LootGoblinRewardType Type{};
    std::optional<ItemDto> Item;
    int Weight = 1;
};

/// What the loot goblin's chest may hold.
struct LootGoblinConfig {
    std::vector<LootGoblinRewardDto> Rewards;
    int RewardWithAdMultiplier = 2;

    /// Empty when there is no candidate.
    std::optional<LootGoblinRewardDto> GetRandomReward(bool includeUpgrade, IRandom& random) const;
};

using ILootGoblinConfig = LootGoblinConfig;

} // namespace brackwold
