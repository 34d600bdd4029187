/*
 * Decides whether a forge offer is on sale by asking every condition anew whenever one of its
 * sources changes. Setup gathers those sources into one stream, and IsOnSaleToday reads their
 * current values, so no state is carried between checks. A recorded purchase is stored under its
 * day and then triggers the same check.
 */
#include "game/shop/packages/weapon_smith_offer_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/powerups/power_ups_config.h"

#include <algorithm>

namespace brackwold {

void WeaponSmithOfferModel::Setup() {
    GenericOfferModel::Setup();
    // Received server time is among the sources because it is what moves Today() to another day.
    std::vector<Observable<Unit>> changes{ServerTimeProvider.LastReceivedTime().AsUnit(),
                                          _arenaFeature.IsUnlocked().AsUnit(), UnlockConditionReached().AsUnit(),
                                          _arena.OnConfigOverride()};
    // Watches the weapons listed at setup, not just the current one, since the day's weapon
    // changes with the date.
    for (const auto& [weapon, record] : _collection.Weapons())
        changes.push_back(record->WeaponsmithLevels().ObserveCountChanged().AsUnit());
    OnPurchaseRecorded()
        .Subscribe([this] {
            // Stored before the check below, which looks for this offer among the day's purchases.
            _forge.AddPurchase(Today(), Definition().Id());
            _enabled.Set(IsOnSaleToday());
        })
        .AddTo(Disposer);
    Merge(changes).Subscribe([this] { _enabled.Set(IsOnSaleToday()); }).AddTo(Disposer);
}

DateOnly WeaponSmithOfferModel::Today() const {
    // The calendar day is the local one, but it is taken from the last server time received.
    return DateOnly::FromDateTimeOffset(Clock.ToLocal(ServerTimeProvider.LastReceivedTime().Value()));
}

bool WeaponSmithOfferModel::IsOnSaleToday() const {
    const std::optional<ForgeOfferData> offer = _arena.EventsConfig().TryGetOfferData(Today());
    if (!offer || !UnlockConditionReached().Value())
        return false;
    // The day's offer is of one kind, so a model of the other kind stays off sale that day.
    const bool sellsJokers = Definition().IapType() == IapType::WeaponSmithOfferJoker;
    if (offer->IsJoker != sellsJokers)
        return false;
    if (!_arenaFeature.IsUnlocked().Value())
        return false;
    // One entry per forge level: with five entries, a weapon at four levels still sells and one at
    // five does not. This holds on joker days too.
    const int levels = static_cast<int>(_powerUps.GetWeaponConfig(offer->WeaponId).WeaponsmithUpgradeLevels.size());
    if (_collection.GetWeapon(offer->WeaponId).WeaponsmithLevels().Count() >= levels)
        return false;
    const std::vector<int> bought = _forge.GetOffersBoughtToday(Today());
    return std::ranges::find(bought, Definition().Id()) == bought.end();
}

} // namespace brackwold
