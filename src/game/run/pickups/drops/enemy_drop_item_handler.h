#pragma once

#include "base/inject/inject.h"
#include "game/run/pickups/enemy_drop_item_type.h"
#include "game/run/pickups/i_cheat_enemy_item_handler.h"

namespace brackwold {

class EnemyDropItemView;
class IAudioService;
class IChestPickupModel;
class IEnemyDropItemSpawner;
class IGameEventsModel;
class ILevelModel;
class ILevelRewardModel;
class IPlayerHealthModel;
class IPlayerLevelModel;
class PlayerHeroView;
struct EnemyDropConfig;

/// Gives the hero what a drop is worth, once it has arrived.
class EnemyDropItemHandler final : public ICheatEnemyItemHandler {
public:
    /// A dead hero leaves it lying, except on a guild mission.
    void PickUpItem(EnemyDropItemView& view);

    void PickUpChest(int amount) override;
    void PickUpLootGoblinChest(int amount) override;

private:
    void Apply(EnemyDropItemType type);

    const EnemyDropConfig& _config = Inject();
    IAudioService& _audio = Inject();
    IChestPickupModel& _chests = Inject();
    IEnemyDropItemSpawner& _spawner = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    PlayerHeroView& _hero = Inject();
};

} // namespace brackwold
