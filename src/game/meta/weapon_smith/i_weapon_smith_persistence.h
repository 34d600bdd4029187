#pragma once

#include "base/reactive/observable.h"
#include "base/time/date_only.h"

#include <optional>
#include <vector>

namespace brackwold {

enum class WeaponId;

/// What the savegame holds of the forge's offers: the day's purchases and the card on offer.
class IWeaponSmithPersistence {
public:
    virtual ~IWeaponSmithPersistence() = default;

    virtual void AddPurchase(DateOnly date, int offerBought) = 0;
    /// The catalogue ids of the forge's offers bought on that day, a copy.
    virtual std::vector<int> GetOffersBoughtToday(DateOnly day) const = 0;
    virtual bool CurrentOfferCardIstJoker() const = 0;
    virtual WeaponId CurrentOfferWeaponCardId() const = 0;
    virtual void SetCurrentOfferData(bool isJoker, WeaponId weaponId) = 0;
    /// Once the card on offer is another: what pays it has changed. The day's offer can come later than the day, with
    /// the arenas' bundle.
    virtual Observable<Unit> OnCurrentOfferChanged() const = 0;

    /// Empty while the card on offer is the joker.
    std::optional<WeaponId> CurrentOfferWeapon() const {
        return CurrentOfferCardIstJoker() ? std::nullopt : std::optional(CurrentOfferWeaponCardId());
    }
};

} // namespace brackwold
