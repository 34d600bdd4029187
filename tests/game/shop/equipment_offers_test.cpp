#include "engine/canvas/image.h"
#include "engine/canvas/widget.h"
#include "engine/particles/particle_emitter.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/equipment_offer_models.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/panels/panel_trigger.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

TEST(EquipmentOffersTest, TheSetsTakeTurnsDayByDay) {
    const std::pair<DateTimeOffset, EquipmentSetId> cases[] = {{DateTimeOffset(2024, 1, 1), EquipmentSetId::Knight},
                                                               {DateTimeOffset(2024, 1, 2), EquipmentSetId::Wizard},
                                                               {DateTimeOffset(2024, 1, 5), EquipmentSetId::Rogue},
                                                               {DateTimeOffset(2024, 1, 6), EquipmentSetId::Knight}};
    for (const auto& [date, set] : cases)
        EXPECT_EQ(SetOfTheDay(date), set) << date.ToString();
}

class EquipmentOffersGameTest : public GameTest {
protected:
    const IIapPackageModel& Offer(IapType type) const {
        return *Resolve<IShopModel>().OffersByType().GetValue(type).front();
    }
    const Item& ItemOf(const ItemDto& dto) const { return Resolve<const ItemCatalog>().GetItem(dto.Id).Item; }
    const EquipmentData& PieceOf(const ItemDto& dto) const {
        return *Resolve<const EquipmentConfig>().FindItem(ItemOf(dto).EquipmentId);
    }
};

TEST_F(EquipmentOffersGameTest, TheArmourIsOfTheSetOfTheDayAndTheSmartPieceFollowsTheBestArmourScaledOnce) {
    Play("chapter 9 \n give Equipment/12/Legendary \n give Equipment/1/Epic \n restart \n until shopButton");
    const ItemList armour = Offer(IapType::RotatingArmorOffer).Payouts().Value();
    ASSERT_FALSE(armour.empty());
    EXPECT_EQ(PieceOf(armour.front()).Type, EquipmentType::Armor);
    EXPECT_EQ(ItemOf(armour.front()).EquipmentRarity, EquipmentRarity::Epic);

    // The whole set of the day, one epic piece of each slot, with the rest of what was authored.
    const ItemList set = Offer(IapType::FullSetOffer).Payouts().Value();
    const auto pieces = std::ranges::count_if(set, [&](const ItemDto& item) {
        return ItemOf(item).ItemType == ItemType::Equipment && ItemOf(item).EquipmentRarity == EquipmentRarity::Epic &&
               PieceOf(item).SetId == PieceOf(armour.front()).SetId;
    });
    EXPECT_EQ(pieces, 6);
    EXPECT_EQ(set.size(), 8U);

    // The legendary ranger armour outranks the epic one: a ranger piece that is not armour, with that slot's scrolls.
    const IIapPackageModel& smart = Offer(IapType::SmartEquipmentOffer);
    const ItemList payout = smart.Payouts().Value();
    const auto piece =
        std::ranges::find_if(payout, [&](const ItemDto& item) { return ItemOf(item).ItemType == ItemType::Equipment; });
    ASSERT_NE(piece, payout.end());
    EXPECT_EQ(PieceOf(*piece).SetId, EquipmentSetId::Ranger);
    EXPECT_NE(PieceOf(*piece).Type, EquipmentType::Armor);
    EXPECT_EQ(ItemOf(*piece).EquipmentRarity, EquipmentRarity::Rare);

    const auto& catalogue = Resolve<const ItemCatalog>();
    const auto coins = [&](const ItemList& items) { return catalogue.GetCurrencyAmount(items, CurrencyType::Coins); };
    const ItemList scaledOnce = Resolve<IScalableRewardsCalculator>().ReplaceDTOs(smart.Definition().Payouts(),
                                                                                  ScalableMethod::Monetization, true);
    EXPECT_EQ(coins(payout), coins(scaledOnce));
}

// The tile of an equipment offer takes the card and the sparkles of its piece's rarity.
TEST_F(EquipmentOffersGameTest, TheTileIsDressedInThePiecesRarity) {
    Play("chapter 20 \n wait 1 \n offer-popup brackwold.armour.of_the_day \n until equipment \n wait 1");
    const ItemList armour = Offer(IapType::RotatingArmorOffer).Payouts().Value();
    const EquipmentRarity rarity = ItemOf(armour.front()).EquipmentRarity;
    const auto& config = Resolve<const EquipmentConfig>();
    Node& tile = *Find("equipment");
    EXPECT_EQ(tile.Get<Image>()->SpriteName(), config.GetOfferFrame(rarity));
    EXPECT_NE(config.GetOfferFrame(rarity), config.GetOfferFrame(EquipmentRarity::Common));
    Node& sparkles = *tile.Find("particleSystems");
    ASSERT_FALSE(sparkles.Children().empty());
    for (Node* particles : sparkles.Children())
        EXPECT_EQ(particles->Get<ParticleEmitter>()->StartColor, config.GetOfferParticleColor(rarity));
}

// A piece on offer opens the item's dialog as a preview: the player does not own it, so there is nothing to level up
// or to wear, and its scrolls are named without a count of those needed.
TEST_F(EquipmentOffersGameTest, AnOfferedPieceOpensItsDialogAsAPreview) {
    Play("chapter 20 \n wait 1 \n offer-popup brackwold.armour.of_the_day \n tap equipment/infoButton \n"
         "until slotView \n wait 1 \n expect Armour Scroll \n expect-no (0/0)");
    EXPECT_FALSE(Find("levelUpBtn"));
    EXPECT_FALSE(Find("equipBtn"));
}

// The info button is drawn 72 units across, smaller than a fingertip: a tap just beside it still opens the preview.
TEST_F(EquipmentOffersGameTest, ATapJustBesideTheInfoButtonOpensThePreview) {
    Play("chapter 20 \n wait 1 \n offer-popup brackwold.armour.of_the_day \n until equipment/infoButton \n wait 1");
    const Vec2 centre = Reach("equipment/infoButton");
    const float half = Widget::Of(*Find("equipment/infoButton")).WorldRect().Width() / 2;
    TapAt({centre.X + half + 8, centre.Y}); // the test's screen has the canvas's 1080 x 1920 pixels
    Play("until slotView");
}

// A tile with two pieces highlights the last, and its one info button opens that piece's preview, once.
TEST_F(EquipmentOffersGameTest, ATileWithTwoPiecesOpensThePreviewOfThePieceItHighlights) {
    Play("chapter 20 \n wait 1");
    const ItemCatalog& catalogue = Resolve<const ItemCatalog>();
    const ItemData& first = *catalogue.FindByKey("Equipment/1/Epic");
    const ItemData& last = *catalogue.FindByKey("Equipment/12/Legendary");
    const std::string firstName = first.LocalizedName();
    const std::string lastName = last.LocalizedName();
    ASSERT_NE(firstName, lastName);
    // The tile follows its offer's payouts, which a two-piece offer would give it.
    auto& payouts = const_cast<ReactiveProperty<ItemList>&>(Offer(IapType::RotatingArmorOffer).Payouts());
    payouts.Set({{first.Id, 1}, {last.Id, 1}});
    int opened = 0;
    const Disposable counting =
        Resolve<IPanelTrigger<EquipmentItemPtr>>().OnOpen().Subscribe([&opened](const EquipmentItemPtr&) { ++opened; });
    Play("offer-popup brackwold.armour.of_the_day \n tap equipment/infoButton \n until slotView \n wait 1");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shows(lastName));
    EXPECT_FALSE(Shows(firstName));
}

} // namespace

} // namespace brackwold
