#include "base/lifetime/disposable.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/local_store.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/popup/popup_offer_panel_presenter.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "playtest/run/crystals.h"
#include "playtest/run/runs.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace brackwold {
namespace {

class LuckyWheelTest : public GameTest {
protected:
    static constexpr int WheelOffer = 360;

    bool Shown(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }

    IIapPackageModel& Offer(int id) const {
        for (IIapPackageModel* model : Resolve<IShopModel>().AllIaps())
            if (model->Definition().Id() == id)
                return *model;
        throw std::runtime_error("No offer " + std::to_string(id));
    }

    /// Begins the wheel offer's purchase in the current event, which the store holds back; gives that event.
    int BeginDeferredOfferPurchase() {
        Play("chapter 4 \n restart \n wait 2");
        auto& wheel = Resolve<ILuckyWheelNormalModel>();
        EXPECT_TRUE(wheel.IsActive().Value());
        Play("store deferred");
        Offer(WheelOffer).InitiatePurchase();
        Play("wait 1");
        return wheel.Id();
    }

    /// Delivered in a later event, the offer pays its tokens there and counts as bought in the event that sold it:
    /// recorded in the event current at delivery, it was withdrawn from an event that had not sold it.
    void ExpectPaidNowAndCountedIn(int bought) {
        auto& wheel = Resolve<ILuckyWheelNormalModel>();
        ASSERT_TRUE(wheel.IsActive().Value());
        ASSERT_NE(wheel.Id(), bought);
        EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventLuckyWheelCurrencyRare).Value(), 20);
        EXPECT_FALSE(wheel.OfferBought(WheelOffer)) << "the event now current has sold nothing";
        EXPECT_TRUE(Offer(WheelOffer).AvailableForPurchase().Value());
        Play("clock -7d \n wait 2");
        ASSERT_EQ(wheel.Id(), bought);
        EXPECT_TRUE(wheel.OfferBought(WheelOffer));
    }
};

// The wheel comes by itself once in each event, as the main screen is entered, once the panels open then have closed.
TEST_F(LuckyWheelTest, TheWheelOpensByItselfOnceAnEventAfterOpenPanels) {
    // The chapter counts from the next start; the event, from the server time that start received.
    Play("chapter 5 \n restart \n wait 2 \n restart \n until normal_panel \n tap normal_panel/closeButton");
    // The draw, met first in its event, comes at the next launch instead.
    Play("restart \n tap draw_panel/closeButton \n wait 1");
    EXPECT_FALSE(Shown("normal_panel")) << "seen in this event";

    // The next event, met while a panel is open: the new day brings the shop's offer of the day.
    Play("clock +7d \n until shop_panel \n wait 1");
    auto& wheel = Resolve<ILuckyWheelNormalModel>();
    ASSERT_TRUE(wheel.ShouldShowPopup());
    Resolve<PopupOfferPanelPresenter>().TryShowInterstitialOffer().Forget();
    Play("wait 2");
    EXPECT_FALSE(Shown("normal_panel")) << "nothing opens over the shop";
    // This launch has had its one unasked panel, the draw: the wheel greets the next.
    Play("tap shop_panel/closeButton \n wait 2");
    EXPECT_FALSE(Shown("normal_panel"));
    Play("restart \n until normal_panel \n tap normal_panel/closeButton \n until-gone normal_panel");
    // The launch made the wheel's model anew.
    EXPECT_FALSE(Resolve<ILuckyWheelNormalModel>().ShouldShowPopup());
}

// The offer is sold once in each event: bought, it is withdrawn; the next event sells it again, and going back to the
// first does not.
TEST_F(LuckyWheelTest, TheOfferIsSoldOnceInEachEvent) {
    Play("chapter 4 \n restart \n wait 2");
    IIapPackageModel& offer = Offer(WheelOffer);
    ASSERT_TRUE(offer.AvailableForPurchase().Value());
    offer.InitiatePurchase();
    Play("until payButton \n tap payButton \n until-gone payButton");
    EXPECT_FALSE(offer.AvailableForPurchase().Value());
    auto& wheel = Resolve<ILuckyWheelNormalModel>();
    const int first = wheel.Id();
    Play("clock +7d \n wait 1");
    ASSERT_NE(wheel.Id(), first);
    EXPECT_TRUE(offer.AvailableForPurchase().Value());
    Play("clock -7d \n wait 1");
    EXPECT_FALSE(offer.AvailableForPurchase().Value());
}

// Settled by the store in the next event.
TEST_F(LuckyWheelTest, AWheelOfferSettledInTheNextEventCountsInTheEventItWasBoughtIn) {
    const int bought = BeginDeferredOfferPurchase();
    Play("clock +7d \n wait 2 \n store settle \n wait 2");
    ExpectPaidNowAndCountedIn(bought);
}

// Settled as the game closes and delivered at the next launch, which finds the next event current: its tokens are not
// wiped by that event's start, and the savegame remembers the event that sold it across the launch.
TEST_F(LuckyWheelTest, AWheelOfferDeliveredAtTheNextLaunchKeepsItsTokensAndItsEvent) {
    const int bought = BeginDeferredOfferPurchase();
    Resolve<LocalStore>().SettleDeferred();
    Restart(TimeSpan::FromDays(7));
    Play("wait 2");
    ExpectPaidNowAndCountedIn(bought);
}

// The spin's ticks are timed for one whole turn. A batch of ten turns quicker, and a fast-forward stops the wheel at
// once: the ticks stop with the wheel, and do not run on under the rewards.
TEST_F(LuckyWheelTest, TheSpinSoundStopsWithTheWheel) {
    Play("chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton \n currency EventLuckyWheelCurrencyRare 20");
    const auto& mixer = Resolve<AudioMixer>();
    Play("tap spinMultipleButton \n wait 0.5");
    ASSERT_EQ(mixer.CountPlaying("lucky_wheel_spin"), 1);
    Play("tap fastForwardAnimationButton \n wait 0.2");
    EXPECT_EQ(mixer.CountPlaying("lucky_wheel_spin"), 0);
}

// A wheel closed while it turns ends its turn there and then: it is not heard on the main screen, and opened again it
// stands still with the spin counted and its buttons as they should be.
TEST_F(LuckyWheelTest, AWheelClosedWhileItTurnsEndsItsTurn) {
    Play("chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton \n currency EventLuckyWheelCurrencyNormal 30"
         "\n wait 1 \n tap spinOnceButton \n wait 0.8 \n key back \n wait 0.5");
    const auto& mixer = Resolve<AudioMixer>();
    EXPECT_EQ(mixer.CountPlaying("lucky_wheel_spin"), 0);
    Play("tap 4d 17h \n until spinOnceButton \n wait 0.5");
    EXPECT_EQ(Find("currentSpins")->Get<Label>()->ShownText(), "1");
    EXPECT_FALSE(Shown("fastForwardAnimationButton"));
    // The next spin turns in full: its buttons stay off until it has ended.
    Play("tap spinOnceButton \n wait 1");
    EXPECT_TRUE(Shown("fastForwardAnimationButton"));
    Play("expect-disabled spinOnceButton");
}

// While the event runs, some slices of a normal run's ground hold a token crystal; a token picked up is paid with the
// run's rewards, one a crystal.
TEST_F(LuckyWheelTest, TokensPickedUpInARunArePaidWithItsRewards) {
    Play("chapter 5 \n restart \n wait 2");
    ASSERT_TRUE(Resolve<ILuckyWheelNormalModel>().IsActive().Value());
    StartRun(*this, {.Chapter = 5});
    std::vector<BreakableItemView*> tokens;
    for (LevelBackgroundSliceView* slice : Resolve<ILevelBackgroundPresenter>().BackgroundSlices())
        for (BreakableItemView* crystal : slice->GetNode().GetAllInChildren<BreakableItemView>())
            if (crystal->ItemType() == BreakableItemType::EventLuckyWheelNormal)
                tokens.push_back(crystal);
    ASSERT_FALSE(tokens.empty()) << "the first slices hold no token";
    for (BreakableItemView* token : tokens)
        Resolve<IBreakableItemHandler>().PickUpItem(*token);
    Play("strength 50 \n win \n results \n tap openChestButton \n wait 5 \n tap openChestButton \n"
         "tap ChapterCompletePanel/closeButton \n until continueHint");
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventLuckyWheelCurrencyNormal).Value(),
              static_cast<std::int64_t>(tokens.size()));
}

// A token crystal stands on the field at the size of the other crystals: its chip, an interface icon, is brought down
// to a crystal's token, broken open or whole.
TEST_F(LuckyWheelTest, ATokenCrystalIsDrawnAtTheSizeOfTheOtherCrystals) {
    Play("chapter 5 \n restart \n wait 2");
    ASSERT_TRUE(Resolve<ILuckyWheelNormalModel>().IsActive().Value());
    StartRun(*this, {.Chapter = 5});
    const auto widest = [](const BreakableItemView& crystal) {
        float widest = 0;
        for (const SpriteRenderer* sprite : crystal.GetNode().GetAllInChildren<SpriteRenderer>())
            widest = std::max(widest, sprite->WorldBounds().Width());
        return widest;
    };
    const float shield = widest(PlaceCrystal(*this, BreakableItemType::Shield, {0, -3}, 6));
    int tokens = 0;
    for (LevelBackgroundSliceView* slice : Resolve<ILevelBackgroundPresenter>().BackgroundSlices())
        for (BreakableItemView* crystal : slice->GetNode().GetAllInChildren<BreakableItemView>())
            if (crystal->ItemType() == BreakableItemType::EventLuckyWheelNormal) {
                ++tokens;
                EXPECT_NEAR(widest(*crystal), shield, shield * 0.1F);
            }
    EXPECT_GT(tokens, 0) << "the first slices hold no token";
}

// One pool serves both kinds of token, and each crystal shows the chip of the kind it pays, whole or broken open.
TEST_F(LuckyWheelTest, ATokenCrystalShowsTheChipOfTheKindItPays) {
    Play("chapter 5 \n restart \n wait 2");
    auto& wheel = Resolve<ILuckyWheelNormalModel>();
    ASSERT_TRUE(wheel.IsActive().Value());
    const std::string normal = wheel.CurrentTheme().NormalEventCurrencyIcon.Name;
    const std::string rare = wheel.CurrentTheme().RareEventCurrencyIcon.Name;
    ChangedTuning<LuckyWheelNormalSettings> settings{wheel.CurrentSettings()};
    settings->NormalSpawnChance = 1;
    settings->RareSpawnChance = 0.5;
    StartRun(*this, {.Chapter = 5});
    std::map<BreakableItemType, int> tokens;
    for (LevelBackgroundSliceView* slice : Resolve<ILevelBackgroundPresenter>().BackgroundSlices())
        for (BreakableItemView* crystal : slice->GetNode().GetAllInChildren<BreakableItemView>()) {
            const BreakableItemType kind = crystal->ItemType();
            if (kind != BreakableItemType::EventLuckyWheelNormal && kind != BreakableItemType::EventLuckyWheelRare)
                continue;
            ++tokens[kind];
            const std::string& chip = kind == BreakableItemType::EventLuckyWheelRare ? rare : normal;
            for (const char* icon : {"preview", "pickupIcon"}) {
                const auto* sprite = crystal->GetNode().Find(icon)->Get<SpriteRenderer>()->GetSprite();
                ASSERT_NE(sprite, nullptr) << icon;
                EXPECT_EQ(sprite->Name, chip) << icon << " of a " << EnumName(kind) << " token";
            }
        }
    EXPECT_GT(tokens[BreakableItemType::EventLuckyWheelNormal], 0) << "the first slices hold no normal token";
    EXPECT_GT(tokens[BreakableItemType::EventLuckyWheelRare], 0) << "the first slices hold no rare token";
}

// Ten spins take twenty rare chips at 60 gems a spin: a chip that is missing costs its share of a spin, 30 gems, so
// that a batch bought wholly with gems costs what ten gem spins do.
TEST_F(LuckyWheelTest, TenSpinsToppedUpWithGemsPayEachMissingChipItsShare) {
    Play("chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton");
    ItemList paid;
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::EventLuckyWheel)
                paid = done.Payment;
        }));
    const std::string dismissRewards =
        "until chest_panel \n tap tapToContinueButton \n wait 3 \n tap tapToContinueButton \n wait 3 \n"
        "tap tapToContinueButton \n until-gone chest_panel \n";
    const auto heldOf = [&](CurrencyType currency) {
        const auto found = std::ranges::find_if(
            paid, [&](const ItemDto& item) { return Resolve<ItemCatalog>().GetItem(item.Id).Item.Is(currency); });
        return found == paid.end() ? 0 : found->Amount;
    };
    for (const auto& [chips, gems] : std::vector<std::pair<int, int>>{{0, 600}, {5, 450}, {19, 30}}) {
        paid.clear();
        Play("currency Gems 1000 \n currency EventLuckyWheelCurrencyRare " + std::to_string(chips) +
             " \n wait 1 \n tap spinMultipleButton \n until mainButton \n expect " + std::to_string(gems) +
             " \n tap mainButton \n wait 0.5 \n tap fastForwardAnimationButton \n" + dismissRewards);
        EXPECT_EQ(heldOf(CurrencyType::Gems), gems) << chips << " chips";
        EXPECT_EQ(heldOf(CurrencyType::EventLuckyWheelCurrencyRare), chips) << chips << " chips";
    }
}

// A milestone reached is collected within its bonus's payout: the payout's listeners see it collected.
TEST_F(LuckyWheelTest, AMilestoneIsCollectedWithinItsBonusPayout) {
    Play("chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton \n currency EventLuckyWheelCurrencyRare 20");
    const std::string dismissRewards =
        "until chest_panel \n tap tapToContinueButton \n wait 3 \n tap tapToContinueButton \n wait 3 \n"
        "tap tapToContinueButton \n until-gone chest_panel \n";
    Play("tap spinMultipleButton \n wait 0.5 \n tap fastForwardAnimationButton \n" + dismissRewards);
    const auto& wheel = Resolve<ILuckyWheelNormalModel>();
    ASSERT_TRUE(wheel.CanClaimSpinBonus(0));
    std::vector<int> collectedWhenPaid;
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::EventLuckyWheelSpinBonus)
                collectedWhenPaid.push_back(wheel.CollectedSpinBonus());
        }));
    // The four milestones share their template: a bare button name would reach the foremost, the fourth.
    Play("tap milestone1/toolTipButton \n wait 2");
    EXPECT_EQ(collectedWhenPaid, std::vector<int>{1});
    EXPECT_EQ(wheel.CollectedSpinBonus(), 1);
}

// A spin's price rises with the day's spins and comes down at the next local midnight: then both wheels call again at
// once, and the normal wheel's open panel asks the first price, without a restart.
TEST_F(LuckyWheelTest, TheDaysPriceComesDownAtMidnightWhileTheGameRuns) {
    Play("chapter 4 \n restart \n wait 2");
    auto& normal = Resolve<ILuckyWheelNormalModel>();
    auto& mega = Resolve<ILuckyWheelMegaModel>();
    normal.VisitBubbleNotification();
    mega.VisitBubbleNotification();
    // The day's first prices are held; after three spins of each today the prices have risen beyond them.
    const int first = normal.PriceForNormalSpin();
    const int firstTickets = mega.TicketPriceForSpin();
    for (int spin = 0; spin < 3; ++spin) {
        normal.IncreaseNormalSpinCountToday();
        mega.IncreaseSpinCountToday();
    }
    Play(fmt::format("currency EventLuckyWheelCurrencyNormal {} \n currency EventMegaLuckyWheelTicket {} \n"
                     "tap 4d 17h \n until spinOnceButton \n wait 1 \n expect Collect {}",
                     first, firstTickets, normal.PriceForNormalSpin()));
    ASSERT_FALSE(normal.ShowNotification().Value());
    ASSERT_FALSE(mega.ShowNotification().Value());

    Play("clock +13h \n wait 2");
    ASSERT_EQ(normal.PriceForNormalSpin(), first) << "the day has not turned";
    EXPECT_TRUE(normal.ShowNotification().Value()) << "the tokens held pay the first spin of the day";
    EXPECT_TRUE(mega.ShowNotification().Value()) << "the tickets held pay the first spin of the day";
    Play(fmt::format("expect-text spinOnceLabelText Spin! \n expect-text spinOnceButton/label {}", first));
}

} // namespace
} // namespace brackwold
