/*
 * Plays the reward chest panel inside the running game and checks what the player sees, what the
 * taps do and when the currency counters move. Chests come from a purchase, a direct call on the
 * trigger, a gacha model or a run's pickup, and each then goes through the same steps: the prompt,
 * the opening tap, the rewards, the way out. Requests queue, so a test has to finish or close one
 * chest before it can look at the next. The steps run on game time, so the waits between taps are
 * part of each test.
 */
#include "base/reactive/long_delayed_reactive.h"
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/image.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/i_gacha_reward_model.h"
#include "game/meta/rewards/chests/reward_panel_view.h"
#include "game/meta/rewards/i_chest_reward_trigger.h"
#include "game/meta/talents/talent_config.h"
#include "game/run/pickups/i_chest_pickup_model.h"
#include "game/shop/i_shop_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/scenes.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <optional>

namespace brackwold {

class SettingsPanelView;

namespace {

// A gacha model with fixed answers, where CanPay alone decides whether another chest can be
// bought. Tests change it while the panel is open, so the object has to stay alive until the panel
// is closed.
class CardGacha final : public IGachaRewardModel {
public:
    ChestVisualType GetChestVisualType(bool) const override { return ChestVisualType::Golden; }
    CurrencyType CostCurrency() const override { return CurrencyType::Gems; }
    bool EnableItemRewardViewFlipBehaviour() const override { return true; }
    GachaModelOpenMoreButtonDto GenerateOpenMoreButtonDto(bool useDiscount) const override {
        // The discount text is filled only when the caller asks for one, so seeing "-20%" on
        // screen shows that the panel asked with useDiscount set.
        return {"One more", "Ten more", useDiscount ? "-20%" : "", "", true};
    }
    // The payment and both flags are ignored and nothing is charged. The return value alone tells
    // the panel whether to refuse or to go on.
    bool BuyMore(ItemDto&, bool, bool) override { return CanPay; }
    const ReactiveProperty<bool>& CanBuy() const override { return _no; }
    const ReactiveProperty<double>& SecondsLeftToAd() const override { return _seconds; }
    const ReactiveProperty<std::int64_t>& PrimaryCurrencyAmount() const override { return _amount; }
    const ReactiveProperty<std::int64_t>& CostCurrencyAmount() const override { return _amount; }
    const ReactiveProperty<GachaClaimType>& ClaimType() const override { return _claim; }
    const ReactiveProperty<bool>& AvailableForAd() const override { return _no; }
    const ReactiveProperty<int>& CountSinceGoodClaimed() const override { return _count; }
    const ReactiveProperty<int>& CountUntilPity() const override { return _count; }
    CurrencyType PrimaryCurrency() const override { return CurrencyType::ChestKeyGolden; }
    std::int64_t Cost() const override { return 100; }
    void BuyWithAd() override {}
    ItemDto PrimaryCurrencyPrice() const override { return {}; }

    bool CanPay = false;

private:
    // The getters return references, so these values must be members and not temporaries. One
    // value may serve several getters: _count stands behind both pity counters and _amount behind
    // both currency amounts.
    ReactiveProperty<bool> _no{false};
    ReactiveProperty<double> _seconds{0};
    ReactiveProperty<std::int64_t> _amount{0};
    ReactiveProperty<GachaClaimType> _claim{GachaClaimType::Gems};
    ReactiveProperty<int> _count{0};
};

class ChestPanelTest : public GameTest {
protected:
    IChestRewardTrigger& Chests() { return Resolve<IChestRewardTrigger>(); }
    ItemDto Gems(int amount) { return Resolve<ItemCatalog>().Currency(CurrencyType::Gems, amount); }
    bool IsOpen() { return Resolve<IPanelManagementService>().IsOpen<RewardPanelView>(); }

    // Polls until the text is on screen, for three seconds unless the caller allows more, as the
    // slower card and portal shows do.
    void WaitFor(const std::string& text, float seconds = 3) {
        WaitUntil([&] { return Shows(text); }, text, seconds);
    }
    void TapScreen() { Tap("tapToContinueButton"); }
    // Waits for the prompt and a short moment more, so that the tap meets a chest that is ready
    // for it. It returns at once after the tap, so the caller waits for the rewards itself.
    void OpenChest() {
        WaitFor("Tap to open");
        Wait(0.3f);
        TapScreen();
    }
    // The closing pause gives the panel time to go away or to bring up the next chest; an IsOpen
    // check straight after the tap would come too early.
    void Dismiss() {
        WaitFor("Tap to continue");
        TapScreen();
        Wait(0.3f);
    }
};

TEST_F(ChestPanelTest, PurchasesWaitTheirTurnAndTheCounterCatchesUp) {
    const LongDelayedReactive& gems = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Gems);
    const std::int64_t before = gems.DelayedAmount().Value();
    for (const int amount : {111, 222})
        Resolve<ITransactionProcessor>().Process(TransactionData::Iap(Gems(amount), {"brackwold.gems.pouch"}));

    OpenChest();
    WaitFor("111");
    EXPECT_FALSE(Shows("222"));
    // Both purchases are already processed here, yet the shown counter has not moved: it waits
    // until the last chest in the queue is dismissed, then rises by 111 + 222 = 333.
    EXPECT_EQ(gems.DelayedAmount().Value(), before);
    Dismiss();
    OpenChest();
    WaitFor("222");
    Dismiss();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(gems.DelayedAmount().Value(), before + 333);
    // A second later no flying reward may be left behind in the scene.
    Wait(1);
    EXPECT_EQ(Find("ItemRewardView"), nullptr);
}

// A chest that makes way for another panel comes back when that one closes, closed and taking its taps, and the
// counters wait for it. Should the panels all be closed meanwhile, it is dismissed, the counters catch up, and the
// chest behind it is shown.
TEST_F(ChestPanelTest, AChestThatMadeWayForAPanelIsShownWhole) {
    IPanelManagementService& panels = Resolve<IPanelManagementService>();
    const auto buy = [this](int amount) {
        Resolve<ITransactionProcessor>().Process(TransactionData::Iap(Gems(amount), {"brackwold.gems.pouch"}));
    };
    const LongDelayedReactive& gems = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Gems);
    for (const bool closedForGood : {false, true}) {
        SCOPED_TRACE(closedForGood ? "all closed" : "returned to");
        // Read anew in each pass, because the first pass has already raised the counter by 333.
        const std::int64_t before = gems.DelayedAmount().Value();
        buy(111);
        WaitFor("Tap to open");
        panels.OpenAndReturn<SettingsPanelView>();
        Wait(1);
        ASSERT_FALSE(IsOpen());
        // Bought while the settings cover the chest, so this one must line up behind the 111 and
        // not open over the settings.
        buy(222);
        if (closedForGood)
            panels.CloseAllPanels();
        else
            panels.Close<SettingsPanelView>();
        Wait(1);
        // After closing everything, both gains are counted at once, 111 + 222, although the second
        // chest is still to be opened. After a plain return nothing is counted yet.
        EXPECT_EQ(gems.DelayedAmount().Value(), closedForGood ? before + 333 : before);
        // Only the chest that was returned to has to be opened a second time; in the other pass it
        // is gone and the 222 comes up directly.
        if (!closedForGood) {
            OpenChest();
            WaitFor("111");
            Dismiss();
        }
        OpenChest();
        WaitFor("222");
        Dismiss();
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(gems.DelayedAmount().Value(), before + 333);
    }
}

TEST_F(ChestPanelTest, ACloseRequestWhileOpeningIsNotLost) {
    Chests().DisplayReceivedItems({Gems(111)});
    // Comes before the panel has had any time to open. The request must still remove the 111
    // chest, so that the single OpenChest and Dismiss below deal with the talent chest and leave
    // nothing queued.
    Chests().Close();
    Chests().DisplayTalentOfferRewards({{&Resolve<const TalentConfig>().GetTalent(0), 77}});
    Wait(0.6f);
    OpenChest();
    WaitFor("+77");
    Dismiss();
    EXPECT_FALSE(IsOpen());
}

TEST_F(ChestPanelTest, AnAdOfferOutlastsStrayTapsAndRewardsOnce) {
    int rewards = 0;
    // The callback writes to the local counter by reference, so the panel has to be finished with
    // it before the test returns.
    Chests().DisplayReceivedItemsWithAd({Gems(5)}, AdPlacement::LootGoblinChest, [&] { ++rewards; }, 2);
    OpenChest();
    WaitFor("Double it!");
    // A stray tap beside the button: it must neither dismiss the chest nor withdraw the offer, or
    // the next tap would find no button.
    TapScreen();
    Tap("doubleRewardsAdBtn");
    Wait(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shows("Double it!"));
    Tap("chest_panel/closeButton");
    Wait(0.3f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ChestPanelTest, MoreChestsAreOfferedOnceEveryCardIsFaceUp) {
    CardGacha gacha;
    const int shards = Resolve<ItemCatalog>().GetHeroShardId(HeroId::Knight);
    Chests().DisplayGachaChestRewards({{shards, 50}, {shards, 20}, {shards, 3}}, gacha);
    OpenChest();
    WaitFor("Flip them all");
    // Amounts stay hidden while the cards lie face down, so a visible "x3" would mean that a card
    // had turned by itself.
    EXPECT_FALSE(Shows("x3"));
    // Turns a single card, the one of 3. The others stay down, and so the offer of more chests
    // must not appear yet.
    Tap("cardButton");
    Wait(1.1f);
    EXPECT_TRUE(Shows("x3"));
    EXPECT_FALSE(Shows("x50") || Shows("One more"));

    Tap("flipAllButton");

    WaitFor("One more", 4);
    EXPECT_TRUE(Shows("x20") && Shows("x50") && Shows("-20%"));
    // CanPay is still false: the refusal is shown and the panel stays open, so the same button can
    // be tried again once payment succeeds.
    Tap("openOneButton");
    WaitFor("Not enough gems");
    EXPECT_TRUE(IsOpen());
    gacha.CanPay = true;
    Tap("openOneButton");
    Wait(0.3f);
    EXPECT_FALSE(IsOpen());
}

// A rare card is heard before it is seen: its light gathers with a rising hum, and from legendary on it lands with a
// fanfare. A common card turns with no more than the tap's click.
TEST_F(ChestPanelTest, ARareCardIsHeardAsItsLightGathers) {
    const AudioMixer& mixer = Resolve<AudioMixer>();
    const int shards = Resolve<ItemCatalog>().GetHeroShardId(HeroId::Knight);
    for (const auto& [amount, heard] : {std::pair{3, ""}, std::pair{50, "hum fanfare"}}) {
        CardGacha gacha;
        Chests().DisplayGachaChestRewards({{shards, amount}}, gacha);
        OpenChest();
        WaitFor("Flip them all");
        Tap("cardButton");
        bool hum = false;
        bool fanfare = false;
        // Looks at the mixer on each of 180 frames, three seconds in all, and remembers what it
        // heard. A single look at the end would miss a sound that had already finished.
        for (int frame = 0; frame < 180; ++frame) {
            Wait(1.0f / 60);
            hum = hum || mixer.CountPlaying("feature_unlocked_anticipation") > 0;
            fanfare = fanfare || mixer.CountPlaying("hero_unlock") > 0;
        }
        EXPECT_TRUE(Shows("x" + std::to_string(amount)));
        // Joins what was heard into one word list: both sounds give "hum fanfare", the hum alone
        // gives "hum", and silence gives an empty string.
        EXPECT_EQ(std::string(hum ? "hum" : "") + (hum && fanfare ? " " : "") + (fanfare ? "fanfare" : ""), heard)
            << amount;
        Tap("closeButton");
        Wait(0.5f);
    }
}

// Three rewards rest in one row, as the backdrop of a small pull expects, on any screen: a tall one draws the panel
// smaller, and the rewards with it.
TEST_F(ChestPanelTest, AFewRewardsShareOneRowOnEveryScreen) {
    CardGacha gacha;
    const int shards = Resolve<ItemCatalog>().GetHeroShardId(HeroId::Knight);
    for (const char* screen : {"1080x1920", "1080x2400 100,60", "1536x2048"}) {
        SCOPED_TRACE(screen);
        Play(std::string("screen ") + screen + " \n wait 0.5");
        Chests().DisplayGachaChestRewards({{shards, 50}, {shards, 20}, {shards, 3}}, gacha);
        OpenChest();
        WaitFor("Flip them all");
        const RewardPlaces places = Find("chest_panel")->Get<RewardPanelView>()->GetPositionsFor(3);
        // Stops the test on a wrong count, since front() below needs at least one position.
        ASSERT_EQ(places.Positions.size(), 3u);
        for (const Vec2 place : places.Positions)
            EXPECT_FLOAT_EQ(place.Y, places.Positions.front().Y);
        Tap("flipAllButton");
        WaitFor("One more", 4);
        Tap("chest_panel/closeButton");
        Wait(0.5f);
        ASSERT_FALSE(IsOpen());
    }
}

// A pull of hero cards opens in the portal, not in a chest; its cards come to rest on a backdrop that fits their
// number, and the close button is the way out.
TEST_F(ChestPanelTest, APortalPullOpensInThePortal) {
    Play("chapter 30");
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "one pull");
        // Sets the amount instead of adding to it, so both passes start with the same 100 whatever
        // the first one spent.
        Resolve<ICurrenciesPersistence>().SetAmount(100, CurrencyType::Runestone);
        ItemDto payment;
        ASSERT_TRUE(Resolve<IShopModel>().HeroCardsGachaModelsById().Values().front()->BuyMore(payment, batch, false));
        OpenChest();
        EXPECT_NE(Find("portalChest"), nullptr);
        EXPECT_EQ(Find("closedChest"), nullptr);
        WaitFor("Flip them all", 5);
        Tap("flipAllButton");
        WaitFor("One more", 5);
        // Lets the backdrops finish fading, as the checks below want exactly 1 and 0.
        Wait(1);
        Node& portal = *Find("portalChest");
        const auto alpha = [&portal](std::string_view name) { return portal.Find(name)->Get<Image>()->Alpha(); };
        EXPECT_FLOAT_EQ(alpha(batch ? "rewardBgBig" : "rewardBgSmall"), 1);
        EXPECT_FLOAT_EQ(alpha(batch ? "rewardBgSmall" : "rewardBgBig"), 0);
        EXPECT_FALSE(Shows("Tap to continue"));
        Tap("chest_panel/closeButton");
        Wait(0.5f);
        EXPECT_FALSE(IsOpen());
    }
}

// A run's chest sets its rewards on points of its own in the panel, which a tall screen draws smaller: the rewards
// shrink with the panel, so that the names of five stay as far apart on every screen.
TEST_F(ChestPanelTest, ARunsChestKeepsItsRewardsApartOnEveryScreen) {
    StartRun(*this);
    std::optional<float> apart;
    for (const char* screen : {"1080x1920", "1080x2400 100,60", "1536x2048"}) {
        SCOPED_TRACE(screen);
        Play(std::string("screen ") + screen + " \n wait 0.5");
        Resolve<IChestPickupModel>().PickUpChest(EnemyDropItemType::Chest, 5);
        OpenChest();
        const RewardPlaces places = Find("chest_panel")->Get<RewardPanelView>()->GetPositionsFor(5);
        ASSERT_EQ(places.Positions.size(), 5u);
        // Dividing by the scale turns panel distances into reward sizes: 300 at scale 1 and 240 at
        // scale 0.8 both give 300. The first screen sets the measure and the others must match it
        // within 1.
        const float inRewards = (places.Positions[2].X - places.Positions[0].X) / places.Scale;
        if (!apart)
            apart = inRewards;
        EXPECT_NEAR(inRewards, *apart, 1);
        Wait(0.2f);
        // This tap cuts the show short; the one inside Dismiss then closes the panel.
        TapScreen();
        Dismiss();
        ASSERT_FALSE(IsOpen());
    }
}

TEST_F(ChestPanelTest, ASecondTapCutsTheShowOfARunsChestShort) {
    StartRun(*this);
    Resolve<IChestPickupModel>().PickUpChest(EnemyDropItemType::Chest, 3);
    OpenChest();
    Wait(0.2f);
    TapScreen();
    WaitFor("Tap to continue", 2);
    EXPECT_TRUE(Shows("Lv. 2"));
    Dismiss();
    EXPECT_FALSE(IsOpen());
}

TEST_F(ChestPanelTest, LeavingTheSceneInMidShowLeavesThePanelUsable) {
    StartRun(*this);
    Resolve<IChestPickupModel>().PickUpChest(EnemyDropItemType::Chest, 3);
    OpenChest();
    // Long enough to be in the middle of the show when the scene changes. The chest requested
    // afterwards proves that the interrupted show left nothing blocking the panel.
    Wait(1.5f);
    EnterScene(*this, SceneIndex::Main);
    EXPECT_FALSE(IsOpen());
    Chests().DisplayReceivedItems({Gems(111)});
    OpenChest();
    WaitFor("111");
}

} // namespace

} // namespace brackwold
