/*
 * Drives a progression offer's page inside the shop panel and checks which payout lines carry an
 * info button. An offer definition is parsed from text and turned into a model, and a presenter
 * fills a pooled page view with it in the shop's carousel. The test then taps the jewel's button
 * as a player would, and at the end replaces the contents to see the lines follow.
 */
#include "base/records/serialization.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"
#include "game/economy/item_catalog.h"
#include "game/shop/packages/generic_offer_model.h"
#include "game/shop/panel/shop_panel_view.h"
#include "game/shop/panel/tiles/progression_shop_package_presenter.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class ProgressionOfferTileTest : public GameTest {};

// A jewel among a progression offer's payouts gets an info button on its line, which shows that jewel at its level;
// payouts without a jewel leave no button behind.
TEST_F(ProgressionOfferTileTest, AJewelsLineOpensTheJewelPanelUntilThePayoutsChange) {
    Play("tap shopButton \n wait 1");
    const ItemCatalog& items = Resolve<ItemCatalog>();
    // The three values are id, amount and level: 400 gems at level 0 here, one jewel at level 3
    // below.
    const ItemDto gems{items.GetCurrencyId(CurrencyType::Gems), 400, 0};
    const ItemDto jewel{items.FindByKey("Jewels/Damage")->Id, 1, 3};
    const auto definition = ParseRecord<IapDefinitionData>(
        fmt::format(
            R"({{"id": 950, "androidStoreId": "test.950", "iapType": "ProgressionOffer", "nameTerm": "iap_area_mines",
             "payouts": [[{}, 400, 0], [{}, 1, 3]]}})",
            gems.Id, jewel.Id),
        JsonFormat::Tuning());
    GenericOfferModel& offer = Resolve<GenericOfferModel::Factory>().Create(definition);
    offer.SetupInternal();
    ShopProgressionOfferCarouselView& carousel = Resolve<ShopPanelView>().ProgressionOfferCarouselView();
    IDisposer& disposer = InnermostScope().Resolve<IDisposer>();
    ProgressionShopPackageView& page =
        Resolve<IViewPool<ProgressionShopPackageView>>().Spawn(disposer, &carousel.Content(), false);
    page.GetNode().SetName("jewelOffer");
    ProgressionShopPackagePresenter& presenter =
        Resolve<IProgressionShopPackagePresenterFactory>().Create(offer, page, carousel, disposer);

    const auto& lines = page.ShopIapPackagePayoutItemViews();
    EXPECT_FALSE(lines[0]->InfoButton()->IsActive()) << "gems have nothing to show";
    ASSERT_TRUE(lines[1]->InfoButton()->IsActive());
    // The slash ends the number, so a panel that showed level 30 would not pass for level 3.
    Play("tap jewelOffer/infoButton \n until levelText \n expect Level: 3/");

    Play("tap info_panel/closeButton \n until-gone levelText");
    // One item is left for two lines: the first stays without a button, and the second is hidden
    // whole.
    presenter.SetContents({gems});
    EXPECT_FALSE(lines[0]->InfoButton()->IsActive());
    EXPECT_FALSE(lines[1]->IsActive());
}

} // namespace
} // namespace brackwold
