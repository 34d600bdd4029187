#pragma once

#include "game/run/pickups/enemy_drop_item_type.h"

namespace brackwold {

/// Opens the chests of a run in turn, each once no panel and no level-up is in its way.
class IChestPickupModel {
public:
    virtual ~IChestPickupModel() = default;

    /// The type is Chest or LootGoblinChest. An amount of 0 is rolled.
    virtual void PickUpChest(EnemyDropItemType chestType, int rewardAmount = 0) = 0;
};

} // namespace brackwold
