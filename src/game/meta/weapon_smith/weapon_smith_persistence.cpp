/*
 * Reads and writes the forge's section of the savegame: purchases by day, and the current card
 * offer. Only a changed offer is announced; recording a purchase raises no event here.
 */
#include "game/meta/weapon_smith/weapon_smith_persistence.h"

#include "game/meta/weapon_smith/weapon_smith_savegame.h"

namespace brackwold {

void WeaponSmithPersistence::AddPurchase(DateOnly date, int offerBought) {
    if (std::vector<int>* day = _savegame.OffersBoughtByDate.Find(date.DayNumber()))
        day->push_back(offerBought);
    else
        _savegame.OffersBoughtByDate.Add(date.DayNumber(), {offerBought});
}

std::vector<int> WeaponSmithPersistence::GetOffersBoughtToday(DateOnly day) const {
    // A day without purchases gives an empty list.
    return _savegame.OffersBoughtByDate.GetValueOrDefault(day.DayNumber(), {});
}

bool WeaponSmithPersistence::CurrentOfferCardIstJoker() const {
    return _savegame.CurrentCardIsJoker;
}

WeaponId WeaponSmithPersistence::CurrentOfferWeaponCardId() const {
    return _savegame.CurrentWeaponId;
}

void WeaponSmithPersistence::SetCurrentOfferData(bool isJoker, WeaponId weaponId) {
    // The offer is worked out repeatedly, so an unchanged one must stay silent.
    if (_savegame.CurrentCardIsJoker == isJoker && _savegame.CurrentWeaponId == weaponId)
        return;
    _savegame.CurrentCardIsJoker = isJoker;
    _savegame.CurrentWeaponId = weaponId;
    // Raised after both fields are written, so that listeners read a matching pair.
    _currentOfferChanged.OnNext();
}

} // namespace brackwold
