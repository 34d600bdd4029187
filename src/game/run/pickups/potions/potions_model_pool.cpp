/*
 * Pairs each potion package of the catalogue with the potion that it pays out, and sells one after
 * the player has confirmed the price.
 */
#include "game/run/pickups/potions/potions_model_pool.h"

#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

PotionsModelPool::PotionsModelPool() {
    for (const IgpDefinitionData& definition : _packages.PotionPackages) {
        // The first payout alone decides which potion a package belongs to; further entries are
        // not looked at.
        const CurrencyType currency = _catalog.GetItem(definition.Payout.at(0).Id).Item.CurrencyType;
        _potionPackages.push_back({&_packageFactory.Create(TransactionSource::PotionsInventory, definition),
                                   &_config.PotionByBuyCurrencyId(currency)});
    }
}

Task<bool> PotionsModelPool::OfferPackage(PotionPackage offer, CancellationToken token) {
    IIgpModel& package = *offer.Package;
    const bool isAccepted = co_await _messages.AskForConfirmationAsync(
        ScriptLocalization::notice(), Formatter::BuyX(offer.Potion->LocalizedName()),
        Formatter::Currency(static_cast<double>(package.Cost().Value()), package.CostCurrencyType(), true),
        _catalog.GetCurrencyConfig(offer.Potion->CurrencyType).Icon, token);
    // `CanBuy` is read after the dialog, because the balance may have changed while it was open.
    if (!isAccepted || !package.CanBuy().Value())
        co_return false;
    package.Buy();
    // Callers take true to mean that `Buy` has been called.
    co_return true;
}

} // namespace brackwold
