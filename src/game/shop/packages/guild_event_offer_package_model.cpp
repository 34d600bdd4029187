/*
 * Adds up, by item id, what a guild event offer gives. The buyer's sums read the live payouts and
 * the guild's sum reads the authored list, so only the buyer's figures follow the player's
 * progress.
 */
#include "game/shop/packages/guild_event_offer_package_model.h"

#include "game/economy/item_catalog.h"
#include "game/shop/catalogue/i_iap_definition_data.h"

namespace brackwold {
namespace {

// Adds every match, so an id listed twice with 5 and 10 gives 15; a list without the id gives 0.
std::int64_t SumOf(const ItemList& items, int id) {
    std::int64_t sum = 0;
    for (const ItemDto& item : items)
        if (item.Id == id)
            sum += item.Amount;
    return sum;
}

} // namespace

const ItemList& GuildEventOfferPackageModel::GuildPayout() const {
    return Definition().GuildPayouts();
}

std::int64_t GuildEventOfferPackageModel::AmountOwnTickets() const {
    return SumOf(Payouts().Value(), _catalog.GetCurrencyId(CurrencyType::GuildEventTicket));
}

std::int64_t GuildEventOfferPackageModel::AmountGuildTickets() const {
    return SumOf(GuildPayout(), _catalog.GetCurrencyId(CurrencyType::GuildEventTicket));
}

std::int64_t GuildEventOfferPackageModel::AmountOfGems() const {
    return SumOf(Payouts().Value(), _catalog.GetCurrencyId(CurrencyType::Gems));
}

} // namespace brackwold
