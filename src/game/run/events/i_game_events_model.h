/*
 * Keeps one subject for each kind of game event and hands it out by reference, so publishers and
 * listeners meet here without knowing each other. A publisher pushes a payload into the subject,
 * and whoever has subscribed by then receives it. The subjects are independent: nothing here
 * orders one event against another or derives one from another. Events without data carry Unit,
 * and those with several values carry a struct or a pair.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/powerups/status_effect_type.h"
#include "game/run/events/game_events.h"
#include "game/run/pickups/breakable_item_type.h"
#include "game/run/pickups/enemy_drop_item_type.h"
#include "game/run/pickups/potion_type.h"
#include "game/run/player/player_heal_source.h"

#include <cstdint>
#include <utility>

namespace brackwold {

// Declared only, to keep this widely used header light. The scoped enums are usable as they are,
// with int underneath, but the structs stay incomplete: code that builds or reads such a payload
// has to include its definition.
enum class EquipmentGachaType;
enum class QuestType;
struct ClockworkTimeBombExplosionDto;
struct PlayerMovementEvent;
struct ShootDto;
struct TransactionData;

/// The game-wide event bus: anybody may publish, and anybody may listen. It outlives the scenes, so tie every
/// subscription to a disposer. Nothing is replayed. It has no rules, and so needs no class behind it.
class IGameEventsModel final {
public:
    // The accessors return the Subject itself and not a read-only Observable, so the same call
    // serves for OnNext and for Subscribe.
    Subject<EnemyDiedEvent>& OnEnemyDied() { return _enemyDied; }
    // The same payload travels inside EnemyDiedEvent as DamagedEvent, so a listener for deaths can
    // read the damage there without joining the two streams.
    Subject<EnemyDamagedEvent>& OnEnemyDamaged() { return _enemyDamaged; }
    Subject<StatusEffectType>& OnEnemyStatusEffectApplied() { return _enemyStatusEffectApplied; }
    // Carries a bare pointer that the bus does not own. Enemy models are pooled, so a pointer kept
    // after the handler may later stand for a different enemy.
    Subject<IEnemyModel*>& OnEnemySpawned() { return _enemySpawned; }
    Subject<IEnemyModel*>& OnEnemyDespawned() { return _enemyDespawned; }
    Subject<Unit>& OnBigWave() { return _bigWave; }
    Subject<EnemyBossType>& OnBossVulnerable() { return _bossVulnerable; }
    Subject<ClockworkTimeBombExplosionDto>& OnClockworkMageTimeBombExplosion() {
        return _clockworkMageTimeBombExplosion;
    }
    Subject<GameMode>& OnRunStarted() { return _runStarted; }
    /// The wave's number, from 1.
    Subject<int>& OnWaveStarted() { return _waveStarted; }
    // Ends a single wave, and says through IsLastWave whether it was the last one. The end of the
    // whole run has its own event, OnRunCompleted, with a different payload.
    Subject<WaveCompleteEvent>& OnWaveComplete() { return _waveComplete; }
    Subject<RunCompletedEvent>& OnRunCompleted() { return _runCompleted; }
    Subject<Unit>& OnRewardsMultiplied() { return _rewardsMultiplied; }
    Subject<WeaponLevelUpEvent>& OnWeaponLevelUp() { return _weaponLevelUp; }
    // The names differ, but the payload is the tome event: TomeId, level and pool.
    Subject<TomeLevelUpEvent>& OnUtilityLevelUp() { return _utilityLevelUp; }
    Subject<ShootDto>& OnWeaponShot() { return _weaponShot; }
    Subject<Unit>& OnRevive() { return _revive; }
    /// The new level.
    Subject<int>& OnPlayerLevelUp() { return _playerLevelUp; }
    Subject<PlayerMovementEvent>& OnPlayerMovementUpdated() { return _playerMovementUpdated; }
    // A bare number without a source, unlike OnPlayerHealed, which pairs its amount with one.
    Subject<float>& OnPlayerDamaged() { return _playerDamaged; }
    /// The amount with its bonus, before the cap at full health.
    Subject<std::pair<PlayerHealSource, float>>& OnPlayerHealed() { return _playerHealed; }
    Subject<EnemyDropItemType>& OnPickedUpItem() { return _pickedUpItem; }
    Subject<std::int64_t>& OnPickedUpCoinWithBonus() { return _pickedUpCoinWithBonus; }
    /// With the effect's seconds, which are 0 for an instant one.
    Subject<std::pair<BreakableItemType, float>>& OnBreakableItemPickup() { return _breakableItemPickup; }
    // Carries only the item type, with no duration, unlike OnBreakableItemPickup.
    Subject<BreakableItemType>& DisablePickup() { return _disablePickup; }
    /// With the effect's seconds.
    Subject<std::pair<PotionType, float>>& OnPotionUsed() { return _potionUsed; }
    /// With the number of chests.
    Subject<std::pair<EquipmentGachaType, std::int64_t>>& OnEquipmentChestOpened() { return _equipmentChestOpened; }
    Subject<TransactionData>& OnEquipmentMerged() { return _equipmentMerged; }
    Subject<Unit>& OnJewelMerged() { return _jewelMerged; }
    Subject<Unit>& OnHeroLeveledUp() { return _heroLeveledUp; }
    Subject<QuestType>& QuestCompleted() { return _questCompleted; }
    Subject<Unit>& ClaimAllDailyRewardsAds() { return _claimAllDailyRewardsAds; }

private:
    // Held by value, so the subjects live exactly as long as the bus, and a reference from an
    // accessor must not outlast it.
    Subject<EnemyDiedEvent> _enemyDied;
    Subject<EnemyDamagedEvent> _enemyDamaged;
    Subject<StatusEffectType> _enemyStatusEffectApplied;
    Subject<IEnemyModel*> _enemySpawned;
    Subject<IEnemyModel*> _enemyDespawned;
    Subject<Unit> _bigWave;
    Subject<EnemyBossType> _bossVulnerable;
    Subject<ClockworkTimeBombExplosionDto> _clockworkMageTimeBombExplosion;
    Subject<GameMode> _runStarted;
    Subject<int> _waveStarted;
    Subject<WaveCompleteEvent> _waveComplete;
    Subject<RunCompletedEvent> _runCompleted;
    Subject<Unit> _rewardsMultiplied;
    Subject<WeaponLevelUpEvent> _weaponLevelUp;
    Subject<TomeLevelUpEvent> _utilityLevelUp;
    Subject<ShootDto> _weaponShot;
    Subject<Unit> _revive;
    Subject<int> _playerLevelUp;
    Subject<PlayerMovementEvent> _playerMovementUpdated;
    Subject<float> _playerDamaged;
    Subject<std::pair<PlayerHealSource, float>> _playerHealed;
    Subject<EnemyDropItemType> _pickedUpItem;
    Subject<std::int64_t> _pickedUpCoinWithBonus;
    Subject<std::pair<BreakableItemType, float>> _breakableItemPickup;
    Subject<BreakableItemType> _disablePickup;
    Subject<std::pair<PotionType, float>> _potionUsed;
    Subject<std::pair<EquipmentGachaType, std::int64_t>> _equipmentChestOpened;
    Subject<TransactionData> _equipmentMerged;
    Subject<Unit> _jewelMerged;
    Subject<Unit> _heroLeveledUp;
    Subject<QuestType> _questCompleted;
    Subject<Unit> _claimAllDailyRewardsAds;
};

} // namespace brackwold
