#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/powerups/tome_persistence.h"
#include "game/powerups/weapon_persistence.h"

namespace brackwold {

class CollectionEnemyItemPersistence;
enum class BreakableItemType;
enum class EnemyBossType;
enum class EnemyNormalType;

/// The collection's records. Asking for one that is missing creates it.
class ICollectionPersistence {
public:
    virtual ~ICollectionPersistence() = default;

    virtual IWeaponPersistence& GetWeapon(WeaponId weaponId) = 0;
    virtual ITomePersistence& GetTome(TomeId tomeId) = 0;
    /// Those that have a record, which every weapon with tuning has.
    virtual const OrderedDictionary<WeaponId, IWeaponPersistence*>& Weapons() const = 0;

    /// These throw for a kind that the catalogue lacks.
    virtual CollectionEnemyItemPersistence& GetEnemy(EnemyNormalType type) = 0;
    virtual CollectionEnemyItemPersistence& GetBoss(EnemyBossType type) = 0;
    /// The enemies and bosses that have something to collect.
    virtual int AmountBestiaryNotifications() const = 0;

    virtual void IncrementCount(BreakableItemType type) = 0;
    virtual void SetCollected(BreakableItemType type) = 0;
    virtual bool GetIsDiscovered(BreakableItemType type) const = 0;
    virtual bool GetIsCollected(BreakableItemType type) const = 0;
    /// A pick-up has been found whose reward is still waiting.
    virtual bool ShowArmoryNotification() const = 0;
};

} // namespace brackwold
