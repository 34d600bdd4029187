#include "engine/canvas/widget.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/shop/i_shop_model.h"
#include "tests/game/game_fixture.h"

#include <algorithm>

namespace brackwold {
namespace {

class ChestsTest : public GameTest {
protected:
    IEquipmentGachaModel& Silver() const { return *Resolve<IShopModel>().EquipmentGachaModelsById().Values()[0]; }
    ICurrenciesPersistence& Currencies() const { return Resolve<ICurrenciesPersistence>(); }
};

// However the player got to the equipment chapter, the lesson has its key.
TEST_F(ChestsTest, TheEquipmentChapterPaysTheLessonsKey) {
    Play("chapter 1");
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Restart();
    Play("wait 1");
    EXPECT_GE(Currencies().GetCurrency(CurrencyType::ChestKeySilver).Value(), 1);
    EXPECT_EQ(Silver().ClaimType().Value(), GachaClaimType::PrimaryCurrency);
    EXPECT_TRUE(Silver().CanBuy().Value());
    EXPECT_TRUE(Resolve<ITutorialModel>()[TutorialStepId::ClaimChest].Active().Value());
}

// The lesson's frame round the silver chest is drawn under the chest's badge, which stands on the frame's corner.
TEST_F(ChestsTest, TheChestsBadgeStandsOverTheLessonsFrame) {
    Play("chapter 1");
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Restart();
    Play("wait 4 \n tap feature_unlocked_panel/raycastBlockerCloseButton \n wait 2 \n tap shopButton \n wait 1");
    Node* frame = Find("silverChest/tutorial");
    Node* badge = Find("silverChest/notification");
    ASSERT_TRUE(frame && frame->IsActive() && badge && badge->IsActive());
    const auto children = frame->Parent()->Children();
    EXPECT_LT(std::ranges::find(children, frame), std::ranges::find(children, badge));
}

// The equip lesson follows the chest's while the player is still in the shop: its mark there shows the way out, to
// the Gear button, not back at the chests.
TEST_F(ChestsTest, TheShopPointsTheEquipLessonAtItsCloseButton) {
    Play("chapter 1");
    Resolve<IProgressPersistence>().Normal().SetChapter(2);
    Restart();
    Play("wait 4 \n tap feature_unlocked_panel/raycastBlockerCloseButton \n wait 2 \n tap shopButton \n wait 1 \n"
         "tap silverChest/currencyButton \n tap tapToContinueButton \n wait 3 \n"
         "tap tapToContinueButton \n wait 1");
    ASSERT_TRUE(Resolve<ITutorialModel>()[TutorialStepId::EquipEquipment].Active().Value());
    Node* mark = Find("shop_panel/tutorialHand");
    ASSERT_TRUE(mark && mark->IsActive());
    const Rect shown = Widget::Of(*mark).WorldRect();
    EXPECT_TRUE(shown.Overlaps(Widget::Of(*Find("shop_panel/closeButton")).WorldRect()));
    EXPECT_FALSE(shown.Overlaps(Widget::Of(*Find("silverChest")).WorldRect()));
}

// The free ad is due once the lesson's key is spent: extra chests are then bought with gems, not refused.
TEST_F(ChestsTest, PityPaysEpicOnTimeAlsoAcrossARestart) {
    Play("chapter 2 \n currency ChestKeySilver 1 \n currency Gems 100000 \n wait 1");
    Silver().Buy();
    EXPECT_EQ(Silver().ClaimType().Value(), GachaClaimType::Ad);
    EXPECT_EQ(Silver().CountUntilPity().Value(), 10) << "a new chest pays its pity first";
    const auto buyOne = [this] {
        ItemDto payment;
        ASSERT_TRUE(Silver().BuyMore(payment, false, false));
        EXPECT_EQ(payment, Resolve<ItemCatalog>().Currency(CurrencyType::Gems, 100));
    };
    for (int chest = 0; chest < 4; ++chest)
        buyOne();
    const int left = Silver().CountUntilPity().Value();
    Restart();
    ASSERT_EQ(Silver().CountUntilPity().Value(), left);
    while (Silver().CountUntilPity().Value() > 1)
        buyOne();
    buyOne();
    EquipmentRarity last{};
    for (const auto& [id, item] : Resolve<IEquipmentModel>().Inventory())
        last = item->Rarity();
    EXPECT_EQ(last, EquipmentRarity::Epic);
    EXPECT_EQ(Silver().CountUntilPity().Value(), 10);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Gems).Value(), 100000 - 100 * (4 + left));
}

// The free chest is one for each ad it waits for: a watched ad heard twice, or a clock set back, gives no second one.
TEST_F(ChestsTest, AFreeChestIsOneForEachAd) {
    Play("chapter 2 \n wait 1");
    ASSERT_TRUE(Silver().AvailableForAd().Value());
    const auto items = [this] { return Resolve<IEquipmentModel>().Inventory().Count(); };
    const int before = items();
    Silver().BuyWithAd();
    const int paid = items();
    EXPECT_GT(paid, before);
    EXPECT_FALSE(Silver().AvailableForAd().Value());
    Silver().BuyWithAd();
    EXPECT_EQ(items(), paid) << "one ad paid two chests";
    Phone().Clock.Set(Phone().Clock.UtcNow().AddDays(-1));
    Restart();
    Silver().BuyWithAd();
    EXPECT_EQ(items(), paid) << "a clock set back gave the chest again";
}

} // namespace
} // namespace brackwold
