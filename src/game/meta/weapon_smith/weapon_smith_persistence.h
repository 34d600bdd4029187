#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"

namespace brackwold {

struct WeaponSmithSavegame;

/// Writes straight into the section; a purchase is in the record before anybody hears of it.
class WeaponSmithPersistence final : public IWeaponSmithPersistence {
public:
    void AddPurchase(DateOnly date, int offerBought) override;
    std::vector<int> GetOffersBoughtToday(DateOnly day) const override;
    bool CurrentOfferCardIstJoker() const override;
    WeaponId CurrentOfferWeaponCardId() const override;
    void SetCurrentOfferData(bool isJoker, WeaponId weaponId) override;
    Observable<Unit> OnCurrentOfferChanged() const override { return _currentOfferChanged; }

private:
    WeaponSmithSavegame& _savegame = Inject();
    Subject<Unit> _currentOfferChanged;
};

} // namespace brackwold
