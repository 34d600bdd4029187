/*
 * Holds the state through which the collection is observed. The getters hand out references to
 * maps and properties that live in the model, so readers follow changes without asking again. The
 * private set-up methods fill the maps during Initialize, and UpdateNotificationState is the one
 * place that writes the two notification flags and the bounty progress.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/collection/i_collection_model.h"

#include <deque>

namespace brackwold {

class CollectionEnemyItemPersistence;
class ICollectionPersistence;
class IGameEventsModel;
class IHeroFeatureModel;
class IProgressPersistence;
class IScalableRewardsCalculator;
class ISceneManagementService;
class ITransactionProcessor;
struct EnemyCollectionConfig;
struct EnemyDiedEvent;
struct IgpCatalogue;
struct PowerUpsConfig;
struct WeaponData;

/// Counts kills, unlocks weapons and tomes as the player advances, and pays for discoveries and bounties.
class CollectionModel final : public ICollectionModel, public IInitializable {
public:
    void Initialize() override;

    // Maps each weapon to a pointer to its live flag. The map is empty until Initialize has run.
    const Discoveries<WeaponId>& IsDiscoveredByWeaponId() const override { return _discoveredWeapons; }
    const Discoveries<TomeId>& IsDiscoveredByTomeId() const override { return _discoveredTomes; }
    const OrderedDictionary<WeaponId, HeroId>& HeroWeaponsToHeroId() const override { return _heroWeapons; }
    const OrderedDictionary<WeaponId, HeroId>& HeroWeaponsEvolutionsToHeroId() const override {
        return _heroEvolutions;
    }
    const OrderedDictionary<WeaponId, WeaponId>& EvolutionToWeaponType() const override;

    const ReactiveProperty<bool>& ArmoryNotificationVisible() const override { return _armoryNotification; }
    const ReactiveProperty<bool>& BestiaryNotificationVisible() const override { return _bestiaryNotification; }
    const ReactiveProperty<CollectionProgressDTO>& BountyProgress() const override { return _bountyProgress; }
    // Recomputes everything from the persistence, so it can be called at any time after Initialize
    // and repeated without harm to the records.
    void UpdateNotificationState() override;

    void Collect(WeaponId weaponId) override;
    void Collect(TomeId tomeId) override;
    void Collect(EnemyNormalType type) override;
    void Collect(EnemyBossType type) override;
    void Collect(BreakableItemType type) override;
    void CollectBounty(EnemyNormalType type) override;
    void CollectBounty(EnemyBossType type) override;

    float GetBonusDamageAgainstEnemy(EnemyId enemy) const override;
    // Counts the kill without the game mode filter and without crediting a weapon. Both of these
    // belong to CountKill.
    void RegisterEnemyKill(EnemyId enemy) override;

private:
    void CountKill(const EnemyDiedEvent& event);
    /// Null for what only a boss brings.
    CollectionEnemyItemPersistence* FindItem(EnemyId enemy) const;

    void MapHeroWeapons();
    void SetUpWeapon(const WeaponData& weapon);
    void SetUpTome(TomeId tomeId, int unlockChapter);
    // The subscription lives in the disposer, so the flag passed in must last as long as that
    // does.
    void UnlockOnce(const Observable<bool>& condition, ReactiveProperty<bool>& unlocked);
    Observable<bool> IsPastChapter(int chapter) const;
    // Returns the address of its argument, which is then stored in a discovery map. A temporary
    // must not be passed.
    const ReactiveProperty<bool>* Watch(const ReactiveProperty<bool>& isDiscovered);

    CollectionProgressDTO SumProgress() const;
    bool HasUncollectedPowerUp() const;
    // The caller passes the state and the way to change it, which lets one method serve records of
    // different types.
    void PayDiscovery(std::string_view name, bool isCollected, const std::function<void()>& markCollected);
    void PayBounty(std::string_view name, CollectionEnemyItemPersistence& item);

    // Owns the subscriptions, whose callbacks capture this model.
    IDisposer& _disposer = Inject();
    ICollectionPersistence& _persistence = Inject();
    IGameEventsModel& _events = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IProgressPersistence& _progress = Inject();
    IScalableRewardsCalculator& _rewards = Inject();
    ISceneManagementService& _scenes = Inject();
    ITransactionProcessor& _transactions = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    const IgpCatalogue& _payouts = Inject();
    const PowerUpsConfig& _powerUps = Inject();

    Discoveries<WeaponId> _discoveredWeapons;
    Discoveries<TomeId> _discoveredTomes;
    // Backs the flags of weapons that cannot evolve, which have no stored property for it. It has
    // to be a container that keeps addresses when it grows.
    std::deque<ReactiveProperty<bool>> _evolutionsPicked;
    OrderedDictionary<WeaponId, HeroId> _heroWeapons;
    // Keyed by the evolved form of a hero's initial weapon, and filled together with the map
    // above.
    OrderedDictionary<WeaponId, HeroId> _heroEvolutions;
    ReactiveProperty<bool> _armoryNotification;
    ReactiveProperty<bool> _bestiaryNotification;
    ReactiveProperty<CollectionProgressDTO> _bountyProgress;
};

} // namespace brackwold
