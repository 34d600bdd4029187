/*
 * Sells an offer tied to an arena event: the event supplies the countdown, while the arena's state
 * and the saved progress and purchase count decide whether it is on sale. Starting a purchase
 * notes the current arena's id before the base class takes over.
 */
#include "game/shop/packages/arena_offer_model.h"

#include "game/modes/arena/arena_savegame.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/i_arena_piggy_bank_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/powerups/weapon_id_extensions.h"

#include <string>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

// The lambdas look up the store id and the list when called, through this, so the model must stay
// in place as long as _open may call them.
ArenaOfferModel::ArenaOfferModel(const IapDefinitionData& definition, IArenaFeatureModel& arena)
    : EventOfferModel(definition, arena.EventState()),
      _arena(arena),
      _open(
          IapService, Disposer, [this](const std::string& storeId) { return storeId == Definition().StoreId(); },
          [this]() -> std::vector<ArenaBankPurchaseSavegame>& { return _persistence.OpenBankPurchases(); }) {}

const ReactiveProperty<double>& ArenaOfferModel::SecondsLeft() const {
    return Event().SecondsLeft();
}

std::string ArenaOfferModel::LocalizedName() const {
    std::string name = GenericOfferModel::LocalizedName();
    const std::optional<WeaponId> weapon = _arena.FeaturedWeapon();
    // A name without the placeholder skips fmt, which throws on malformed braces.
    if (!weapon || name.find("{0}") == std::string::npos)
        return name;
    return fmt::format(fmt::runtime(name), ToLocalizedName(*weapon));
}

void ArenaOfferModel::InitiatePurchase() {
    const std::string& storeId = Definition().StoreId();
    // Noted first, so the record already exists should the purchase be answered at once.
    _open.Start(storeId, {.StoreId = storeId, .ArenaId = _persistence.ArenaId().Value()});
    EventOfferModel::InitiatePurchase();
}

// Each arena sells it once; a new arena clears the count, and a purchase of an ended arena is not the new one's.
void ArenaOfferModel::MarkBought() {
    if (!_bank.WasForAnEndedArena(Definition().StoreId()))
        _persistence.AddPurchasedIap(Definition().Id());
}

bool ArenaOfferModel::IsOnSale() const {
    // At progress 0 the offer stays off sale even in an active arena.
    return _persistence.GetPurchasedAmount(Definition().Id()).Value() == 0 && _persistence.Progress().Value() > 0 &&
           _arena.State().Value() == ArenaStateType::Active;
}

std::vector<Observable<Unit>> ArenaOfferModel::SaleChanges() {
    // These are the three values IsOnSale reads; a condition added there needs its source here, or
    // its changes go unannounced.
    return {_persistence.GetPurchasedAmount(Definition().Id()).AsUnit(), _persistence.Progress().AsUnit(),
            _arena.State().AsUnit()};
}

} // namespace brackwold
