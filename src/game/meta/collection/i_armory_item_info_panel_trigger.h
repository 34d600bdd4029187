#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

enum class BreakableItemType;
enum class TomeId;
enum class WeaponId;
struct CollectionBossData;
struct CollectionEnemyData;

/// Asks for the details of an entry of the armory or the bestiary. Each detail panel listens to its own kind; a
/// request reaches only those that listen at that moment.
class IArmoryItemInfoPanelTrigger {
public:
    virtual ~IArmoryItemInfoPanelTrigger() = default;

    virtual void Show(TomeId tome) = 0;
    virtual void Show(BreakableItemType item) = 0;
    virtual void Show(WeaponId weapon) = 0;
    virtual void Show(const CollectionEnemyData& enemy) = 0;
    virtual void Show(const CollectionBossData& boss) = 0;
    /// The forge alone, for a weapon on offer.
    virtual void ShowFromOffer(WeaponId weapon) = 0;

    virtual Observable<WeaponId> OpenWeapon() const = 0;
    virtual Observable<WeaponId> OpenWeaponFromOffer() const = 0;
    virtual Observable<TomeId> OpenUtility() const = 0;
    virtual Observable<BreakableItemType> OpenBreakableItem() const = 0;
    virtual Observable<const CollectionEnemyData*> OpenEnemy() const = 0;
    virtual Observable<const CollectionBossData*> OpenBoss() const = 0;
};

} // namespace brackwold
