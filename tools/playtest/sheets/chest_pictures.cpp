/*
 * Sets up scenes of the shop's equipment and jewel chests and of the runic portal, and registers
 * each under a picture name. A scene runs a script to reach its chapter, puts balances and model
 * state in place, and opens the panel after that, so that the panel comes up on the finished
 * state. Shop scenes go through the panel trigger with a category, while portal scenes open their
 * view by type. The pull scenes then go on tapping inside the open portal.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/equipment_savegame.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/i_runic_portal_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

// The name alone is enough here, since the view serves just as the template argument of OpenPanel.
class RunicPortalView;

namespace {

void Hold(Harness& game, CurrencyType currency, std::int64_t amount) {
    game.Resolve<ICurrenciesPersistence>().SetAmount(amount, currency);
}

/// The chest tiles: a key, nothing at all with the free chest taken, and a rich player near the pity.
void ChestsWithTheLessonsKey(Harness& game) {
    RunScript(game, "chapter 2");
    Hold(game, CurrencyType::ChestKeySilver, 1);
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::EquipmentChests);
}

void ChestsEmpty(Harness& game) {
    RunScript(game, "chapter 2 \n currency Gems 0");
    // Opening the first chest with an ad uses up the free one. The two taps below leave the
    // screens that follow the purchase, so that the shop is not opened while they still wait.
    game.Resolve<IShopModel>().EquipmentGachaModelsById().Values().front()->BuyWithAd();
    RunScript(game, "tap tapToContinueButton \n wait 3 \n tap tapToContinueButton \n wait 1");
    // Set after the purchase, so that the tile shows no key whatever the chapter or the opened
    // chest gave.
    Hold(game, CurrencyType::ChestKeySilver, 0);
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::EquipmentChests);
}

void ChestsFull(Harness& game) {
    RunScript(game, "chapter 20");
    // Four draws short of the silver chest's pity.
    game.Resolve<EquipmentSavegame>().EquipmentChests[0] = {DateTimeOffset::MinValue(), 6, Random(1)};
    // The chest state goes into the savegame before this restart, so that the game starts again
    // with it. The balances follow the restart and are the last word on what the tiles show.
    RunScript(game, "restart");
    Hold(game, CurrencyType::ChestKeySilver, 1250);
    Hold(game, CurrencyType::ChestKeyGolden, 99);
    Hold(game, CurrencyType::Gems, 99'999);
    game.Resolve<IFlagsPersistence>().SetEquipmentBought();
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::EquipmentChests);
}

void JewelChestShort(Harness& game) {
    RunScript(game, "chapter 14");
    // The same scene as JewelChestFull but for the balance: 30 dust here against 123'456 there,
    // which also tries the width of a six-digit number.
    Hold(game, CurrencyType::Dust, 30);
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::Jewels);
}

void JewelChestFull(Harness& game) {
    RunScript(game, "chapter 14");
    Hold(game, CurrencyType::Dust, 123'456);
    game.Resolve<IShopPanelTrigger>().Show(ShopCategoryType::Jewels);
}

/// The portal: nothing to pay with, one pull, and runestones for many with the discount kept for gems.
void PortalEmpty(Harness& game) {
    RunScript(game, "chapter 8 \n currency Gems 0 \n currency Runestone 0");
    OpenPanel<RunicPortalView>(game);
}

void PortalOnePull(Harness& game) {
    RunScript(game, "chapter 8 \n currency Gems 300 \n currency Runestone 10");
    OpenPanel<RunicPortalView>(game);
}

void PortalFull(Harness& game) {
    RunScript(game, "chapter 30 \n currency Gems 99999 \n currency Runestone 9990");
    OpenPanel<RunicPortalView>(game);
}

void PortalDiscounted(Harness& game) {
    RunScript(game, "chapter 8 \n currency Gems 5000 \n currency Runestone 0");
    // The discount is asked for the next opening, so this has to come before OpenPanel. With no
    // runestones and 5000 gems, gems are what is left to pay with.
    game.Resolve<IRunicPortalModel>().OpenWithDiscountNextTime();
    OpenPanel<RunicPortalView>(game);
}

/// A pull on the reward panel: the portal waiting for the tap, and the cards of one pull and of ten on their backdrops.
void PortalPullWaiting(Harness& game) {
    RunScript(game, "chapter 8 \n currency Runestone 10");
    OpenPanel<RunicPortalView>(game);
    RunScript(game, "tap openOneButton \n wait 1.5");
}

void PortalPullOne(Harness& game) {
    // Goes on from the waiting picture, whose script ends 1.5 seconds after the pull with the
    // portal ready for its tap. A change to that scene's runestones or waits changes this picture
    // too.
    PortalPullWaiting(game);
    RunScript(game, "tap tapToContinueButton \n wait 4");
}

void PortalPullTen(Harness& game) {
    // Ten times the 10 runestones of the single pull. The cards of a multiple pull also have to be
    // turned over, hence the further tap on flipAllButton once they are out.
    RunScript(game, "chapter 30 \n currency Runestone 100");
    OpenPanel<RunicPortalView>(game);
    RunScript(game,
              "tap openMultipleButton \n wait 1.5 \n tap tapToContinueButton \n wait 5 \n tap flipAllButton \n wait 3");
}

using Picture = Registered<PanelPicture>;
// Nothing refers to this array by name; its elements matter for being constructed. Each pairs a
// picture's name with the function that sets its scene.
const Picture Pictures[] = {
    Picture({"shop_chests_key", ChestsWithTheLessonsKey}),
    Picture({"shop_chests_empty", ChestsEmpty}),
    Picture({"shop_chests_full", ChestsFull}),
    Picture({"shop_jewel_chest_short", JewelChestShort}),
    Picture({"shop_jewel_chest_full", JewelChestFull}),
    Picture({"runic_portal_empty", PortalEmpty}),
    Picture({"runic_portal_one_pull", PortalOnePull}),
    Picture({"runic_portal_full", PortalFull}),
    Picture({"runic_portal_discounted", PortalDiscounted}),
    Picture({"runic_portal_pull_waiting", PortalPullWaiting}),
    Picture({"runic_portal_pull_one", PortalPullOne}),
    Picture({"runic_portal_pull_ten", PortalPullTen}),
};

} // namespace

} // namespace brackwold
