#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/persistence/i_savegame_service.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/away_rounds.h"

namespace brackwold {
namespace {

// The game's own service holds a weekly road from 1 June 2026, each event after a day's gap; the device's clock starts
// on 10 June, inside the second event.
class RewardRoadsTest : public GameTest {
protected:
    RewardRoadsTest() { Play("chapter 4 \n wait 3 \n key back"); }

    IOfferRoadModel& Road() const { return Resolve<IOfferRoadModel>(); }
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }

    /// Settles a deferred purchase of the third tier of the event `bought`, once a later event is current: it pays
    /// that tier, and moves that event's level, not the current one's.
    void ExpectPaidInItsEvent(int bought, int daysLater = 6) {
        ASSERT_NE(Road().CurrentEventId().Value(), bought);
        const std::int64_t before = Gems();
        Play("store settle \n wait 1 \n until tapToContinueButton \n tap tapToContinueButton \n wait 2 \n"
             "tap tapToContinueButton \n until-gone chest_panel");
        EXPECT_EQ(Gems(), before + 300) << "the third tier of the event it was bought in";
        EXPECT_EQ(Road().CurrentRewardLevel().Value(), 0) << "the event now current starts from its first tier";
        Play(fmt::format("restart \n wait 3 \n key back \n clock -{}d \n wait 2", daysLater));
        EXPECT_EQ(Gems(), before + 300) << "paid once";
        EXPECT_EQ(Road().CurrentEventId().Value(), bought);
        EXPECT_EQ(Road().CurrentRewardLevel().Value(), 3);
    }
};

TEST_F(RewardRoadsTest, AStoreTierSettledAfterItsEventPaysThatTierAndMovesThatEventsLevel) {
    ASSERT_TRUE(Road().IsActive().Value());
    const int bought = Road().CurrentEventId().Value();
    Road().SetRewardLevel(2);
    Play("store deferred");
    Road().InitiatePurchase(2);
    Play("wait 1 \n clock +6d \n wait 2");
    ExpectPaidInItsEvent(bought);
}

// The game dies as soon as the store has taken the payment: the savegame still knows which tier of which event it
// was for.
TEST_F(RewardRoadsTest, AStoreTierPaidJustBeforeACrashPaysThatTierOfItsEvent) {
    const int bought = Road().CurrentEventId().Value();
    Road().SetRewardLevel(2);
    Resolve<ISavegameService>().Save();
    Play("store deferred");
    Road().InitiatePurchase(2);
    Play("wait 1");
    Crash();
    Play("wait 3 \n key back \n clock +6d \n wait 2");
    ExpectPaidInItsEvent(bought);
}

// A cloud save takes the place of the savegame that knew which tier the store was paying for: the payment goes to the
// adopted savegame's first store tier ahead, once, and a restart pays nothing more.
TEST_F(RewardRoadsTest, AStoreTierPaidAsTheSavegameIsReplacedPaysIntoTheAdoptedOneOnce) {
    ISavegameService& savegames = Resolve<ISavegameService>();
    const std::string cloud = savegames.CreateSavegameJsonString(false);
    Road().SetRewardLevel(2);
    Play("store deferred");
    Road().InitiatePurchase(2);
    Play("wait 1");
    ASSERT_TRUE(savegames.Overwrite(cloud));
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Play("wait 3");
    const std::int64_t before = Gems();
    Play("store settle \n wait 1 \n until tapToContinueButton \n tap tapToContinueButton \n wait 2 \n"
         "tap tapToContinueButton \n until-gone chest_panel");
    EXPECT_EQ(Gems(), before + 300);
    EXPECT_EQ(Road().CurrentRewardLevel().Value(), 3);
    Play("restart \n wait 3");
    EXPECT_EQ(Gems(), before + 300);
}

/// The same on a later date, settled one or two whole events after the one it was bought in.
class RewardRoadsAwayTest : public RewardRoadsTest, public testing::WithParamInterface<AwayRounds> {};

TEST_P(RewardRoadsAwayTest, AStoreTierSettledWholeEventsLaterPaysThatTierAndMovesThatEventsLevel) {
    Play(fmt::format("clock {} \n wait 2", GetParam().Date));
    // Each week's road begins a day into the week.
    if (!Road().IsActive().Value())
        Play("clock +1d \n wait 2");
    ASSERT_TRUE(Road().IsActive().Value());
    const int bought = Road().CurrentEventId().Value();
    Road().SetRewardLevel(2);
    Play("store deferred");
    Road().InitiatePurchase(2);
    const int days = 7 * (1 + GetParam().Rounds);
    Play(fmt::format("wait 1 \n clock +{}d \n wait 2", days));
    ExpectPaidInItsEvent(bought, days);
}

INSTANTIATE_TEST_SUITE_P(Dates, RewardRoadsAwayTest, testing::ValuesIn(AwayCases), AwayTestName);

TEST_F(RewardRoadsTest, AClaimForAnEventThatIsNoLongerCurrentChangesNothing) {
    const int shown = Road().CurrentEventId().Value();
    EXPECT_TRUE(Road().SetNextRewardLevel(shown));
    Play("clock +6d \n wait 2");
    EXPECT_FALSE(Road().SetNextRewardLevel(shown));
    EXPECT_EQ(Road().CurrentRewardLevel().Value(), 0);
}

TEST_F(RewardRoadsTest, PurchaseBonusesGoInOrderEachOnce) {
    Play("clock +1d \n wait 2");
    IOfferListModel& list = Resolve<IOfferListModel>();
    ASSERT_TRUE(list.IsActive().Value());
    for (int purchase = 0; purchase < 3; ++purchase)
        list.IncreaseOfferBought(340);
    EXPECT_TRUE(list.CanClaimPurchaseBonus(0));
    EXPECT_FALSE(list.CanClaimPurchaseBonus(1)) << "bonus 1 waits for bonus 0, whatever the count";
    list.ClaimPurchaseBonus(0);
    EXPECT_FALSE(list.CanClaimPurchaseBonus(0)) << "claimed once";
    EXPECT_TRUE(list.CanClaimPurchaseBonus(1));
    EXPECT_THROW(list.ClaimPurchaseBonus(2), std::logic_error);
}

TEST_F(RewardRoadsTest, AListOfferSettledAfterItsListEndedPaysAndCountsInThatList) {
    Play("clock +1d \n wait 2");
    IOfferListModel& list = Resolve<IOfferListModel>();
    const std::string bought = list.Id();
    Play("store deferred");
    Play("tap 2d 11h \n until offer340/side/purchaseButton \n tap offer340/side/purchaseButton \n wait 1");
    Play("key back \n clock +3d \n wait 2");
    ASSERT_NE(list.Id(), bought);
    const std::int64_t before = Gems();
    Play("store settle \n wait 1 \n until tapToContinueButton \n tap tapToContinueButton \n wait 2 \n"
         "tap tapToContinueButton \n until-gone chest_panel");
    EXPECT_EQ(Gems(), before + 120) << "what the offer paid in the list it was bought in";
    EXPECT_EQ(list.TotalPurchases(), 0) << "the list now current has sold nothing";
    Play("clock -3d \n wait 2");
    EXPECT_EQ(list.Id(), bought);
    EXPECT_EQ(list.OfferBought(340), 1);
}

} // namespace
} // namespace brackwold
