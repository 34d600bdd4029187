#pragma once

namespace brackwold {

/// Gives the hero a chest with so many rewards.
class ICheatEnemyItemHandler {
public:
    virtual ~ICheatEnemyItemHandler() = default;

    virtual void PickUpChest(int amount) = 0;
    virtual void PickUpLootGoblinChest(int amount) = 0;
};

} // namespace brackwold
