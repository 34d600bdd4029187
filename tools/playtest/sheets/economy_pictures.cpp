/*
 * Registers two panel pictures whose scenes call the game's services directly: a rewarded ad and
 * the panel for missing currency.
 */
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/item_catalog.h"
#include "game/services/ads/i_ad_service.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {
namespace {

void PlayAd(Harness& game) {
    game.Resolve<IAdService>().PlayRewardedAd(AdPlacement::Revive).Forget();
}

void LackCoinsAndOrbs(Harness& game) {
    const ItemCatalog& catalog = game.Resolve<ItemCatalog>();
    // Two currencies are passed at once, so that the panel shows a list: 1500 coins and 12 hero
    // orbs.
    game.Resolve<INotEnoughCurrencyModel>().Open(
        {catalog.Currency(CurrencyType::Coins, 1500), catalog.Currency(CurrencyType::HeroOrb, 12)});
}

const Registered<PanelPicture> AdCard({"ad_card", PlayAd});
const Registered<PanelPicture> NotEnough({"not_enough_currency", LackCoinsAndOrbs});

} // namespace
} // namespace brackwold
