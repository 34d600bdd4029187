/*
 * Pairs the savegame's records with the live objects that the rest of the game uses. References
 * returned by the getters stay usable while this object lives, because the containers do not move
 * their elements as they grow.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"

#include <deque>
#include <map>

namespace brackwold {

struct CollectionSavegame;
struct EnemyCollectionConfig;

/// Owns the collection's section of the savegame, and one live object for each record in it.
class CollectionPersistence final : public ICollectionPersistence {
public:
    CollectionPersistence();

    // Creates the record if the weapon has none, so even a plain lookup can add to the savegame.
    IWeaponPersistence& GetWeapon(WeaponId weaponId) override;
    ITomePersistence& GetTome(TomeId tomeId) override;
    const OrderedDictionary<WeaponId, IWeaponPersistence*>& Weapons() const override { return _weapons; }

    CollectionEnemyItemPersistence& GetEnemy(EnemyNormalType type) override;
    CollectionEnemyItemPersistence& GetBoss(EnemyBossType type) override;
    int AmountBestiaryNotifications() const override;

    void IncrementCount(BreakableItemType type) override;
    void SetCollected(BreakableItemType type) override;
    bool GetIsDiscovered(BreakableItemType type) const override;
    bool GetIsCollected(BreakableItemType type) const override;
    bool ShowArmoryNotification() const override;

private:
    // The record must already be at its final place in the savegame, since the wrapper is built on
    // it.
    IWeaponPersistence& Wrap(WeaponSavegame& record);

    CollectionSavegame& _savegame = Inject();
    const EnemyCollectionConfig& _catalogue = Inject();
    std::deque<WeaponPersistence> _ownedWeapons;
    // An index into the wrappers above, and the form in which Weapons() exposes them.
    OrderedDictionary<WeaponId, IWeaponPersistence*> _weapons;
    std::map<TomeId, TomePersistence> _tomes;
    std::map<EnemyNormalType, CollectionEnemyItemPersistence> _enemies;
    std::map<EnemyBossType, CollectionEnemyItemPersistence> _bosses;
};

} // namespace brackwold
