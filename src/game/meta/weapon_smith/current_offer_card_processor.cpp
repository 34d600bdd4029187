/*
 * Turns the placeholder item for the day's forge card into what is on offer at the moment of
 * payout. Without a weapon on offer the amount goes to super tokens, otherwise to that weapon's
 * card count.
 */
#include "game/meta/weapon_smith/current_offer_card_processor.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/weapon_smith/i_weapon_smith_persistence.h"

namespace brackwold {

bool CurrentOfferCardProcessor::Handles(const Item& item) const {
    return item.Is(CustomItemType::CurrentOfferWeaponCard);
}

ItemList CurrentOfferCardProcessor::ProcessPayout(const ItemData&, const ItemDto& item) {
    const std::optional<WeaponId> weapon = _forge.CurrentOfferWeapon();
    if (!weapon) {
        _currencies.AddCurrency(item.Amount, CurrencyType::SuperToken, false);
        return {_catalog.Currency(CurrencyType::SuperToken, item.Amount)};
    }
    auto& cards = _collection->GetWeapon(*weapon).CardsAmount();
    cards.Set(cards.Value() + item.Amount);
    // Names the weapon's own token, not the placeholder that came in, with the amount unchanged.
    return {ItemDto{_catalog.GetWeaponTokenId(*weapon).Id, item.Amount}};
}

} // namespace brackwold
