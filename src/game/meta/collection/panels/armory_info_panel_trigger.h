/*
 * Passes each request on as an event: a Show call pushes its argument into the subject for that
 * kind, and whoever has subscribed to the matching Open stream reacts. The sender and the panels
 * need to know only the interface and not each other. Nothing is kept, so a panel has to subscribe
 * before the request is made.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/meta/collection/i_armory_item_info_panel_trigger.h"

namespace brackwold {

/// One stream for each kind of entry, with no memory of past requests.
class ArmoryInfoPanelTrigger final : public IArmoryItemInfoPanelTrigger {
public:
    void Show(TomeId tome) override { _openUtility.OnNext(tome); }
    void Show(BreakableItemType item) override { _openBreakableItem.OnNext(item); }
    void Show(WeaponId weapon) override { _openWeapon.OnNext(weapon); }
    // The address goes out instead of a copy, so the caller must pass an entry that outlives the
    // call, such as one held by a config, and not a temporary.
    void Show(const CollectionEnemyData& enemy) override { _openEnemy.OnNext(&enemy); }
    void Show(const CollectionBossData& boss) override { _openBoss.OnNext(&boss); }
    void ShowFromOffer(WeaponId weapon) override { _openWeaponFromOffer.OnNext(weapon); }

    Observable<WeaponId> OpenWeapon() const override { return _openWeapon; }
    Observable<WeaponId> OpenWeaponFromOffer() const override { return _openWeaponFromOffer; }
    Observable<TomeId> OpenUtility() const override { return _openUtility; }
    Observable<BreakableItemType> OpenBreakableItem() const override { return _openBreakableItem; }
    Observable<const CollectionEnemyData*> OpenEnemy() const override { return _openEnemy; }
    Observable<const CollectionBossData*> OpenBoss() const override { return _openBoss; }

private:
    Subject<WeaponId> _openWeapon;
    Subject<WeaponId> _openWeaponFromOffer;
    Subject<TomeId> _openUtility;
    Subject<BreakableItemType> _openBreakableItem;
    Subject<const CollectionEnemyData*> _openEnemy;
    Subject<const CollectionBossData*> _openBoss;
};

} // namespace brackwold
