/*
 * Finds the entries of one type and checks the first payout of the single entry that there should
 * be.
 */
#include "playtest/checks/sold_once.h"

#include "base/log/log.h"
#include "game/economy/item_catalog.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "playtest/core/harness.h"

namespace brackwold {

void CheckSoldInOneEntry(Harness& game, IapType type, CustomItemType item, std::string_view name) {
    const auto* entries = game.Resolve<const IIapCatalogue>().IapsByIapType().Find(type);
    // No entry and several entries are the same error. Returning here keeps the lines below from
    // using a null list or picking one of several.
    if (!entries || entries->size() != 1) {
        LogError("The catalogue must sell the {} in exactly one entry", name);
        return;
    }
    const ItemList& payouts = entries->front()->Payouts();
    // Emptiness is tested first, as front() needs an element. Items after the first are not looked
    // at.
    if (payouts.empty() || !game.Resolve<const ItemCatalog>().GetItem(payouts.front().Id).Item.Is(item))
        LogError("The {}'s entry {} must pay the {} item", name, entries->front()->Id(), item);
}

} // namespace brackwold
