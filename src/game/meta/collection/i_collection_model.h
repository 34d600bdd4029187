#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/enemies/enemy_id.h"

namespace brackwold {

enum class BreakableItemType;
enum class HeroId;
enum class TomeId;
enum class WeaponId;

/// How far one part of the bestiary has come. A kind counts as discovered once its reward has been collected.
struct EnemyBountyProgress {
    int Enemies = 0;
    int EnemiesDiscovered = 0;
    int EnemiesBounties = 0;
    int EnemiesBountiesCompleted = 0;

    bool operator==(const EnemyBountyProgress&) const = default;
};

struct CollectionProgressDTO {
    EnemyBountyProgress Bosses;
    EnemyBountyProgress Enemies;
    EnemyBountyProgress EliteEnemies;

    const EnemyBountyProgress& GetEnemyBountyProgress(bool isElite) const { return isElite ? EliteEnemies : Enemies; }
    int RegularAndEliteEnemiesBounties() const { return Enemies.EnemiesBounties + EliteEnemies.EnemiesBounties; }
    int RegularAndEliteEnemiesBountiesCompleted() const {
        return Enemies.EnemiesBountiesCompleted + EliteEnemies.EnemiesBountiesCompleted;
    }
    bool operator==(const CollectionProgressDTO&) const = default;
};

/// What the player has discovered, and what that is worth. It is also what unlocks weapons and tomes for runs.
class ICollectionModel {
public:
    template <typename Id>
    using Discoveries = OrderedDictionary<Id, const ReactiveProperty<bool>*>;

    virtual ~ICollectionModel() = default;

    /// An evolution is discovered by picking it, and all else by being unlocked.
    virtual const Discoveries<WeaponId>& IsDiscoveredByWeaponId() const = 0;
    virtual const Discoveries<TomeId>& IsDiscoveredByTomeId() const = 0;
    /// The weapons that heroes start with, and their evolutions.
    virtual const OrderedDictionary<WeaponId, HeroId>& HeroWeaponsToHeroId() const = 0;
    virtual const OrderedDictionary<WeaponId, HeroId>& HeroWeaponsEvolutionsToHeroId() const = 0;
    virtual const OrderedDictionary<WeaponId, WeaponId>& EvolutionToWeaponType() const = 0;

    /// These three do not follow kills until the next UpdateNotificationState, which the main screen brings.
    virtual const ReactiveProperty<bool>& ArmoryNotificationVisible() const = 0;
    virtual const ReactiveProperty<bool>& BestiaryNotificationVisible() const = 0;
    virtual const ReactiveProperty<CollectionProgressDTO>& BountyProgress() const = 0;
    virtual void UpdateNotificationState() = 0;

    /// Pays the reward for a discovery. Throws the second time.
    virtual void Collect(WeaponId weaponId) = 0;
    virtual void Collect(TomeId tomeId) = 0;
    virtual void Collect(EnemyNormalType type) = 0;
    virtual void Collect(EnemyBossType type) = 0;
    virtual void Collect(BreakableItemType type) = 0;
    /// Pays one tier. Throws when none is waiting.
    virtual void CollectBounty(EnemyNormalType type) = 0;
    virtual void CollectBounty(EnemyBossType type) = 0;

    /// The fraction of extra damage that the reached bounty tiers give against an enemy.
    virtual float GetBonusDamageAgainstEnemy(EnemyId enemy) const = 0;
    virtual void RegisterEnemyKill(EnemyId enemy) = 0;
};

} // namespace brackwold
