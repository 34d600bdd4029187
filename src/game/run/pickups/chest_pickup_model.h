/*
 * Turns a picked-up chest into rewards for the hero. One public call takes the chest's type and a
 * reward count; behind it, an ordinary path and a loot goblin path each take the count and an
 * offer of power-ups. Waiting to open and multiplying loot are tasks, so they can outlast the call
 * that began them.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/economy/item_dto.h"
#include "game/run/pickups/i_chest_pickup_model.h"

namespace brackwold {

class IChestRewardTrigger;
class ILevelModel;
class ILevelRewardModel;
class ILogger;
class IPanelManagementService;
class IPlayerStatsModel;
class IPowerUpModel;
class IPowerUpSelectionModel;
class IRandom;
class IScalableRewardsCalculator;
class ITransactionProcessor;
class LootGoblinDeterminationModel;
class ItemCatalog;
struct EnemyDropConfig;
struct LevelUpSelectionData;
struct LootGoblinConfig;
struct PowerUpAnimationChestDto;

/// A chest upgrades what the hero owns, and pays coins for what it cannot. The loot goblin's may hold an item instead.
class ChestPickupModel final : public IChestPickupModel, public TaskOwner {
public:
    // The default amount of 0 is declared on the interface alone, so a call through this class
    // itself must pass an amount.
    void PickUpChest(EnemyDropItemType chestType, int rewardAmount) override;

private:
    Task<> OpenWhenFree(EnemyDropItemType chestType, int rewardAmount);
    int CountRewards(int rewardAmount);
    void OpenPowerUpChest(int count, const LevelUpSelectionData& selection);
    IPowerUpModel* ChooseReward(int index, const LevelUpSelectionData& selection);
    ItemDto Upgrade(IPowerUpModel& powerUp, PowerUpAnimationChestDto& chest);
    void OpenLootGoblinChest(int count, const LevelUpSelectionData& selection);
    Task<> MultiplyLoot(ItemDto item, ItemList payout);
    ItemList Grant(const ItemDto& item);

    // The references are bound while the object is built and cannot be reseated, so every one of
    // these must be resolvable by then. The const ones are tuning that this class only reads.
    const EnemyDropConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    const LootGoblinConfig& _lootGoblinConfig = Inject();
    IChestRewardTrigger& _chestTrigger = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    ILogger& _logger = Inject();
    IPanelManagementService& _panels = Inject();
    IPlayerStatsModel& _stats = Inject();
    IPowerUpSelectionModel& _selection = Inject();
    IRandom& _random = Inject();
    IScalableRewardsCalculator& _scalableRewards = Inject();
    ITransactionProcessor& _transactions = Inject();
    LootGoblinDeterminationModel& _goblin = Inject();
};

} // namespace brackwold
