#include "base/frame/frame_loop.h"
#include "base/math/scalar.h"
#include "base/time/manual_clock.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/social/social_stats_source.h"
#include "game/shop/battle_pass/battle_pass_data.h"
#include "game/shop/battle_pass/battle_pass_season_config.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"
#include "game/shop/battle_pass/panels/battle_pass_panel_view.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <tuple>

namespace brackwold {

namespace {

class BattlePassTest : public GameTest {
protected:
    IBattlePassPersistence& Pass() const { return Resolve<IBattlePassPersistence>(); }
    std::int64_t Held(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    std::int64_t Points() const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::BattlePoints).Value();
    }
};

TEST_F(BattlePassTest, RunsPayFromThePotOnceUnlocked) {
    StartRun(*this);
    auto& rewards = Resolve<IBattlePassLevelRewardModel>();
    rewards.GiveFullBpRewards();
    EXPECT_EQ(Points(), 0);

    Play("chapter 5 \n currency BattlePointsPot 30");
    rewards.GiveFailRewards(2);
    EXPECT_EQ(Points(), 8);
    rewards.GiveFullBpRewards();
    rewards.GiveFullBpRewards();
    EXPECT_EQ(Points(), 30);
}

TEST_F(BattlePassTest, ANewMonthStartsANewSeason) {
    Pass().EnableBattlePassPremium(true);
    Pass().SetTierCollected(BattlePassTrack::Free, 1);
    // Past a new player's first runs, whose launches bring no unasked panel.
    Resolve<IProgressPersistence>().RunsStarted().Set(4);
    Play("currency BattlePoints 120 \n restart \n wait 1");
    EXPECT_EQ(Points(), 120);
    EXPECT_TRUE(Pass().IsTierCollected(BattlePassTrack::Free, 1));

    Play("restart +32d \n wait 1");
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(Pass().IsPremiumActive().Value() || Pass().IsTierCollected(BattlePassTrack::Free, 1));
    // The popup queue reminds the last season's owner on the main screen, which uses up the reminder.
    Play("wait 2 \n expect Your Hero Pass has ended");
    EXPECT_FALSE(Pass().ShouldShowBuyAgainPopup().Value());
}

TEST_F(BattlePassTest, EachSeasonWearsItsThemeAndDecemberTheWinterOne) {
    const auto shown = [this] {
        const Node* card = Find("heroButton")->Parent();
        return std::tuple{card->Find("header")->Get<Image>()->SpriteName().Name,
                          card->Find("headerOverlay")->IsActive(), card->Find("coinFall")->IsActive(),
                          Find("tier1/tierLeveBg")->Get<Image>()->SpriteName().Name};
    };
    Play("chapter 5 \n restart \n close-offer-popup \n currency BattlePoints 120 \n "
         "tap battlePassWidget/button \n wait 1");
    EXPECT_EQ(shown(), std::tuple("ui/tile_blue", false, true, "ui/tile_green")) << "June: the classic look";

    // The clock starts on the 10th of June. December's events may open panels of their own on the main screen.
    Play("restart +182d \n wait 3 \n currency BattlePoints 120");
    Pass().EnableBattlePassPremium(true);
    Resolve<IPanelManagementService>().CloseAllPanelsAndOpen<BattlePassPanelView>();
    Play("wait 1");
    EXPECT_EQ(shown(), std::tuple("ui/tile_violet", true, false, "ui/tile_teal"))
        << "December, premium: the winter look";
}

// The pot's countdown sleeps between the seconds that the play button shows: its line must still be right at every
// frame, and change on the frame that reaches its next minute or, in the last minute, its next second.
TEST_F(BattlePassTest, ThePlayButtonsTimeToMorePointsChangesOnTheFrameThatReachesItsSecond) {
    Play("chapter 5 \n currency BattlePointsPot 30 \n wait 1");
    const DateTimeOffset refill =
        Resolve<ICurrenciesPersistence>().GetRefillStartTimeUtc(CurrencyType::BattlePointsPot) +
        TimeSpan::FromSeconds(7200);
    const std::int64_t amount =
        (*Resolve<IRefillableCurrencyModelPool>().Models().Find(CurrencyType::BattlePointsPot))->RefillAmount();
    const ITimeProvider& time = Resolve<ITimeProvider>();
    const Label& line = *Find("battlePass/timeLeft")->Get<Label>();
    const auto changesOver = [&](float seconds) {
        int changes = 0;
        for (int frame = RoundToInt(seconds / FrameLoop::FixedDeltaTime); frame > 0; --frame) {
            const std::string before = line.Text();
            Step(1);
            const double left = (refill - time.UtcNow()).TotalSeconds();
            if (line.Text() != Formatter::MoreBattlePointsIn(amount, left)) {
                ADD_FAILURE() << "at " << left << " seconds left the line shows " << line.Text();
                return -1;
            }
            changes += line.Text() != before;
        }
        return changes;
    };
    EXPECT_EQ(changesOver(3), 0) << "the minutes shown stay";

    // A minute and a half before the refill, then on through the turn of the minute into the seconds.
    Phone().Clock.Set(refill.AddSeconds(-90.3));
    // What is left is read rounded up: "01m" until 59 s are left, and 56 s at 55.3.
    EXPECT_EQ(changesOver(35), 1 + 4) << "the jump, then 59 seconds down to 56";
}

TEST_F(BattlePassTest, TiersFollowThePointsAndPayEachSlotOnce) {
    Play("chapter 5 \n currency BattlePoints 120 \n wait 1");
    const auto& rewards = Resolve<IBattlePassRewardsModel>();
    auto& pool = Resolve<IBattlePassTierModelPool>();
    // The default season's first round asks 50 points a tier.
    EXPECT_EQ(rewards.CurrentTier().Value(), 3);
    EXPECT_EQ(rewards.CurrentProgress().Value(), (BattlePassProgress{0.4f, 50, 20}));
    EXPECT_EQ(rewards.GetAccumulatedBattlePointsRequiredForTier(IBattlePassModel::MaxTier) -
                  rewards.GetAccumulatedBattlePointsRequiredForTier(BattlePassSeasonConfig::AuthoredTiers),
              140 * 200);
    IBattlePassTierModel& first = **pool.ModelPool().Find(1);
    EXPECT_EQ(first.FreeState().Value(), BattlePassTierState::Unlocked);
    EXPECT_EQ(first.PremiumState().Value(), BattlePassTierState::Locked);
    EXPECT_EQ((*pool.ModelPool().Find(3))->FreeState().Value(), BattlePassTierState::Locked);
    EXPECT_TRUE(pool.CanClaimAnyReward().Value());

    ASSERT_FALSE(first.ClaimFree().empty());
    EXPECT_EQ(first.FreeState().Value(), BattlePassTierState::Collected);
    EXPECT_EQ(rewards.FirstUnclaimedTierOrCurrent(), 2);
    EXPECT_TRUE(first.ClaimFree().empty()) << "a slot claimed again pays again";
    Pass().EnableBattlePassPremium(true);
    EXPECT_EQ(first.PremiumState().Value(), BattlePassTierState::Unlocked);
    EXPECT_EQ(rewards.FirstUnclaimedTierOrCurrent(), 1);
}

// Each recurring tier past the authored ones pays once, however often its claim comes.
TEST_F(BattlePassTest, ARecurringTierPaysOnce) {
    Play("chapter 5 \n wait 1");
    const auto& rewards = Resolve<IBattlePassRewardsModel>();
    const int first = BattlePassSeasonConfig::AuthoredTiers + 1;
    Play("currency BattlePoints " + std::to_string(rewards.GetAccumulatedBattlePointsRequiredForTier(first)) +
         " \n wait 1");
    IBattlePassLastTierModel& last = *Resolve<IBattlePassTierModelPool>().LastTierModel();
    ASSERT_EQ(last.TierState().Value(), BattlePassTierState::Unlocked);
    EXPECT_FALSE(last.Claim().empty());
    EXPECT_EQ(last.TierState().Value(), BattlePassTierState::Locked);
    EXPECT_TRUE(last.Claim().empty()) << "the tier collected was paid again";
}

// Past the top tier no tier is in progress: every reader, not only the panels that show MAX, sees the top tier full.
TEST_F(BattlePassTest, PointsPastTheTopTierHoldItFull) {
    Play("chapter 5 \n wait 1");
    const auto& rewards = Resolve<IBattlePassRewardsModel>();
    const std::int64_t top = rewards.GetAccumulatedBattlePointsRequiredForTier(IBattlePassModel::MaxTier);
    const std::int64_t width = top - rewards.GetAccumulatedBattlePointsRequiredForTier(IBattlePassModel::MaxTier - 1);
    for (const std::int64_t points : {top, top + 1, top + 34000}) {
        Play("currency BattlePoints " + std::to_string(points) + " \n wait 1");
        EXPECT_EQ(rewards.CurrentTier().Value(), IBattlePassModel::MaxTier + 1) << points;
        EXPECT_EQ(rewards.CurrentProgress().Value(), (BattlePassProgress{1.0f, width, width})) << points;
    }
}

TEST_F(BattlePassTest, TheEndedSeasonPaysWhatWasReachedAlsoWhenTheGameStartsInTheNextMonth) {
    Play("chapter 5 \n currency BattlePoints 100 \n currency Gems 0 \n currency Coins 0 \n wait 1");
    Pass().EnableBattlePassPremium(true);
    // Tier 1 pays 1,000 coins and 60 gems, tier 2 5 energy and 5,000 coins, each scaled to the chapter.
    (*Resolve<IBattlePassTierModelPool>().ModelPool().Find(1))->ClaimFree();
    Play("restart \n wait 1");
    const std::int64_t coins = Held(CurrencyType::Coins);
    // The server's new month is heard, but the game is killed before it saves: the next launch begins in it.
    Play("unwritable both \n clock +32d \n wait 2 \n unwritable off \n crash \n wait 1");
    EXPECT_EQ(Points(), 0);
    EXPECT_GT(Held(CurrencyType::Gems), 0);
    EXPECT_GT(Held(CurrencyType::Coins), coins + 5000);
    EXPECT_FALSE(Pass().IsPremiumActive().Value());
}

// The pass shows its rewards itself and sends nothing flying, so what a claim pays shows on the pass's own counters as
// it is claimed, not only once the pass closes.
TEST_F(BattlePassTest, AClaimShowsOnTheCountersOfTheOpenPass) {
    Play("chapter 5 \n currency Coins 108 \n currency BattlePoints 120 \n wait 1 \n tap battlePassWidget/button \n "
         "wait 1"
         "\n tap tier1/tierRoot/freeColumn/freeSlot/claimButton \n wait 1 \n tap Continue \n wait 1");
    const auto& coins = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Coins);
    ASSERT_GT(coins.Amount().Value(), 108);
    EXPECT_EQ(coins.DelayedAmount().Value(), coins.Amount().Value());
    Play("expect " + Formatter::Currency(static_cast<double>(coins.Amount().Value()), CurrencyType::Coins));
}

TEST_F(BattlePassTest, AnotherPlayersPassHoldsThroughItsLastDay) {
    const auto noonOf = [](int month, int day) { return DateTimeOffset(2025, month, day, 12); };
    const std::int64_t june = noonOf(6, 1).ToUnixTimeMilliseconds();
    const std::int64_t july = noonOf(7, 1).ToUnixTimeMilliseconds();
    const std::tuple<BattlePassData, DateTimeOffset, bool> cases[] = {{{1, june, july}, noonOf(7, 1), true},
                                                                      {{1, june, july}, noonOf(7, 2), false},
                                                                      {{1, june, 0}, noonOf(6, 30), true},
                                                                      {{1, june, 0}, noonOf(7, 1), false},
                                                                      {{0, june, july}, noonOf(6, 5), false}};
    for (const auto& [data, today, isOwner] : cases) {
        Phone().Clock.Set(today);
        EXPECT_EQ(IsUserBattlePassOwner(data, Phone().Clock), isOwner) << today.ToString();
    }
}

TEST_F(BattlePassTest, OthersSeeThePassForTheMonthOfItsOwnersZone) {
    // A season begun in the first hours of a local month east of UTC began in the last UTC month.
    for (const double hours : {9.0, 14.0, -5.0, 0.0}) {
        const TimeSpan zone = TimeSpan::FromHours(hours);
        Phone().Clock.SetLocalOffset(zone);
        Phone().Clock.Set(DateTimeOffset(2027, 1, 1, 0, 30, 0, zone));
        Restart();
        Wait(1);
        if (!Pass().IsPremiumActive().Value())
            Pass().EnableBattlePassPremium(true);
        const BattlePassData data = Resolve<ISocialStatsSource>().CreateBattlePassData();
        EXPECT_EQ(data.CurrentPassStarted, DateTimeOffset(2027, 1, 1, 0, 0, 0, zone).ToUnixTimeMilliseconds()) << hours;
        EXPECT_EQ(data.CurrentPassShouldEnd, DateTimeOffset(2027, 2, 1, 0, 0, 0, zone).ToUnixTimeMilliseconds())
            << hours;
        Phone().Clock.Set(DateTimeOffset(2027, 1, 31, 12, 0, 0, zone));
        EXPECT_TRUE(IsUserBattlePassOwner(data, Phone().Clock)) << hours;
    }
}

} // namespace

} // namespace brackwold
