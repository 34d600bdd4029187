/*
 * Declares the spawner that owns the list of drops on the field. Gameplay code spawns and despawns
 * through one interface, while a debug interface switches loot from deaths on and off. Both work
 * on the same object, and observers follow it through the collection and the magnet stream.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "engine/scene/i_view_pool.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"

namespace brackwold {

class IGameEventsModel;
class ILevelBackgroundProvider;
class ILevelModel;
class IPlayerLevelModel;
class IRandom;
struct EnemyBossConfig;
struct EnemyDropConfig;
struct EnemyDropRateSettings;

/// Leaves the drops of dying enemies on the field, from one pool for each kind.
class EnemyDropItemSpawner final : public IEnemyDropItemSpawner, public IDebugDropItemSpawner, public IInitializable {
public:
    void Initialize() override;

    const ReactiveCollection<EnemyDropItemView*>& SpawnedItems() const override { return _spawnedItems; }
    Observable<EnemyDropItemView*> OnPickUpItemWithMagnet() const override { return _onPickupItemWithMagnet; }
    void SpawnPickUp(EnemyDropItemType type, Vec2 position) override;
    void Despawn(EnemyDropItemView& view) override;

    bool DisablePickUpSpawning() const override { return _disablePickUpSpawning; }
    // Stops only the loot of dying enemies. A direct call to SpawnPickUp still places a drop.
    void SetDisablePickUpSpawning(bool isDisabled) override { _disablePickUpSpawning = isDisabled; }

private:
    void DropLoot(const EnemyDropRateSettings& drops, Vec2 position);
    Vec2 RandomSpread();

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    const EnemyBossConfig& _bossConfig = Inject();
    const EnemyDropConfig& _config = Inject();
    IGameEventsModel& _events = Inject();
    ILevelBackgroundProvider& _background = Inject();
    ILevelModel& _level = Inject();
    IPlayerLevelModel& _playerLevel = Inject();
    IRandom& _random = Inject();

    // Filled by Initialize, one entry for each type in the config. A type without an entry there
    // has no pool to spawn from.
    OrderedDictionary<EnemyDropItemType, IViewPool<EnemyDropItemView>*> _itemPools;
    // Being listed here is what entitles a view to be despawned.
    ReactiveCollection<EnemyDropItemView*> _spawnedItems;
    Subject<EnemyDropItemView*> _onPickupItemWithMagnet;
    // Initialize overwrites this according to the game mode, so a value set before then is lost.
    bool _disablePickUpSpawning = false;
};

} // namespace brackwold
