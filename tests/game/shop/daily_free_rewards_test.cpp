/*
 * Claims the day's free rewards straight through their model and checks the outcome in the
 * currency balances, the day's count and the flags for claiming and showing. Chapters are set to
 * unlock equipment or fill the main screen, and restarts with a shifted clock stand for days going
 * forward or back. The last test looks at the main screen's row of bubbles instead.
 */
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class DailyFreeRewardsTest : public GameTest {
protected:
    IADFreeDailyRewardsModel& Rewards() const { return Resolve<IADFreeDailyRewardsModel>(); }
    std::int64_t Held(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
};

TEST_F(DailyFreeRewardsTest, TheKeyWaitsForEquipmentAndTheNextDayBringsAllBack) {
    ASSERT_FALSE(Resolve<IEquipmentModel>().IsUnlocked().Value());
    ASSERT_EQ(Rewards().Payouts().Count(), 3);
    // Kept as a baseline, so the later checks measure only what the claims add.
    const std::int64_t keys = Held(CurrencyType::ChestKeySilver);
    Rewards().GiveFreeReward();
    Rewards().GiveFreeReward();
    // Two of the three payouts are taken and the third is the key, so nothing can be claimed while
    // equipment is locked.
    EXPECT_FALSE(Rewards().CanCollect().Value());
    EXPECT_GT(Held(CurrencyType::Coins), 0);
    EXPECT_GT(Held(CurrencyType::Gems), 0);

    // A refused claim grants nothing and counts nothing.
    Rewards().GiveFreeReward();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Held(CurrencyType::ChestKeySilver), keys);
    EXPECT_EQ(Rewards().DailyRewardsCollected().Value(), 2);

    Play("chapter 12 \n wait 1");
    ASSERT_TRUE(Resolve<IEquipmentModel>().IsUnlocked().Value());
    ASSERT_TRUE(Rewards().CanCollect().Value());
    // The count stood at 2, so this claim takes the third payout, one silver key, and ends the
    // day's rewards.
    Rewards().GiveFreeReward();
    EXPECT_EQ(Held(CurrencyType::ChestKeySilver), keys + 1);
    EXPECT_FALSE(Rewards().CanCollect().Value());

    Play("restart +1d \n wait 70");
    EXPECT_EQ(Rewards().DailyRewardsCollected().Value(), 0);
    EXPECT_TRUE(Rewards().CanCollect().Value());
}

TEST_F(DailyFreeRewardsTest, AClockSetBackBlocksClaimsUntilTheDayHasPassed) {
    Rewards().GiveFreeReward();
    Play("restart -2d \n wait 70");
    // Only one reward was claimed, so it is the clock that blocks here, not a used-up day; the
    // count of 1 is not reset either.
    EXPECT_FALSE(Rewards().CanCollect().Value());
    EXPECT_EQ(Rewards().DailyRewardsCollected().Value(), 1);
}

TEST_F(DailyFreeRewardsTest, WithoutAdsTheRewardsNeedNoBubble) {
    Resolve<IIapPersistence>().EnableNoAds();
    EXPECT_TRUE(Resolve<INoAdsModel>().NoAdsActive().Value());
    EXPECT_TRUE(Rewards().CanCollect().Value());
    // Showing and claiming are separate answers: the bubble goes, yet the claim below still
    // counts.
    EXPECT_FALSE(Rewards().ShouldShow().Value());
    Rewards().GiveFreeReward();
    EXPECT_EQ(Rewards().DailyRewardsCollected().Value(), 1);
}

// The day's free reward waits for the talents' first level; until then it leaves its place in the row to the events.
TEST_F(DailyFreeRewardsTest, ABubbleThatWaitsForTheTalentsKeepsNoRoomFromTheEvents) {
    Play("chapter 22 \n wait 2");
    ASSERT_EQ(Resolve<ITalentsModel>().Level().Value(), 0);
    ASSERT_TRUE(Rewards().ShouldShow().Value());
    const Node& row = *Resolve<MainScreenView>().GetNode().Find("offerBubbles");
    // The model already says to show, so the wait for the talents is applied to the bubble, not in
    // ShouldShow.
    EXPECT_FALSE(row.Find("shopAdRewardsBubble")->IsActive());
    int shown = 0;
    for (const Node* bubble : row.Children())
        shown += bubble->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 3) << "the growth fund, the treasure road and the offer road";
}

} // namespace

} // namespace brackwold
