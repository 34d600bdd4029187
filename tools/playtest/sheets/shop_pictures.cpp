#include "game/economy/i_currencies_persistence.h"
#include "game/meta/energy/i_energy_refill_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

#include <fmt/format.h>

namespace brackwold {

class ShopEnergyPanelView;

namespace {

void SetEnergy(Harness& game, std::int64_t amount) {
    game.Resolve<ICurrenciesPersistence>().SetAmount(amount, CurrencyType::Energy);
}

/// The energy panel: with ads left, with the day's ads used up, with a full tank, and for a player without ads.
void EnergyWithAdsLeft(Harness& game) {
    SetEnergy(game, 0);
    OpenPanel<ShopEnergyPanelView>(game);
}

void EnergyComeBackTomorrow(Harness& game) {
    auto& refills = game.Resolve<IEnergyRefillModel>();
    while (refills.CanRefillWithAd().Value())
        refills.GiveAdRewardRefill();
    game.Wait(3); // the refills' energy flies to the counter first, and would cover the panel's corner
    SetEnergy(game, 0);
    OpenPanel<ShopEnergyPanelView>(game);
}

void EnergyFull(Harness& game) {
    SetEnergy(game, 30);
    OpenPanel<ShopEnergyPanelView>(game);
}

void EnergyWithoutAds(Harness& game) {
    game.Resolve<IIapPersistence>().EnableNoAds();
    SetEnergy(game, 0);
    OpenPanel<ShopEnergyPanelView>(game);
}

/// The shop at its row of free rewards, with one claimed.
void FreeRewards(Harness& game) {
    RunScript(game, "chapter 3 \n talents 2");
    game.Resolve<IADFreeDailyRewardsModel>().GiveFreeReward();
    game.Wait(3); // the claimed gems fly to the counter first, and would cover the shop
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::FreeRewards);
}

const Registered<PanelPicture> FreeRewardsRow({"shop_free_rewards", FreeRewards});
const Registered<PanelPicture> AdsLeft({"energy_ads_left", EnergyWithAdsLeft});
const Registered<PanelPicture> ComeBackTomorrow({"energy_come_back_tomorrow", EnergyComeBackTomorrow});
const Registered<PanelPicture> Full({"energy_full", EnergyFull});
const Registered<PanelPicture> WithoutAds({"energy_no_ads", EnergyWithoutAds});

void AddPictures(Gallery& gallery) {
    const auto shop = [&gallery](const std::string& name, std::string_view setUp, std::string_view steps) {
        gallery.AddScript("panels/shop_" + name, fmt::format("{} \n tap shopButton \n wait 1 \n {}", setUp, steps));
    };
    shop("new", "currency Gems 0", "");
    // A hero of its own keeps the hero lesson of a later chapter off the shop button. From the middle of the game on,
    // offers pop up at the launch, one after the other, and would stand in front of the shop.
    const std::string_view midGame =
        "chapter 12 \n hero Monk 1 \n currency Gems 250 \n currency Coins 300 \n close-offer-popup";
    shop("mid_game", midGame, "");
    shop("mid_game_resources", midGame, "drag 540 1500 540 300 \n wait 1");
    shop("full", "chapter 30 \n talents 40 \n hero Monk 10 \n currency Gems 5000 \n close-offer-popup", "");
    gallery.AddScript("main_screen/ad_rewards_bubble", "chapter 3 \n talents 2 \n restart \n wait 3");
}

const Registered<GallerySection> Shop({"shop", AddPictures});

} // namespace

} // namespace brackwold
