/*
 * Drives the login streak and the early login gifts through their models and their panel, moving
 * the game's clock to make dates pass. A streak grows by claiming or buying days, breaks when a
 * date is missed, and comes back through a restore or a restart. The tests follow what each of
 * these does to the day count, the purse and the coin bonus. Cheats set up long or broken streaks
 * without playing every date, and the early gifts reuse the same helpers for their own window.
 */
#include "base/lifetime/disposable.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/shop/login_streak/i_early_login_streak_model.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "tests/game/game_fixture.h"

#include <string>
#include <utility>

namespace brackwold {

namespace {

class LoginStreakTest : public GameTest {
protected:
    ILoginStreakModel& Streak() const { return Resolve<ILoginStreakModel>(); }
    ICheatLoginStreakModel& Cheats() const { return Resolve<ICheatLoginStreakModel>(); }
    std::int64_t Held(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    // The wait lets the game run on after the clock has moved, so that callers look at the models
    // on the new date.
    void NextDay() { Play("clock +1d \n wait 2"); }
};

TEST_F(LoginStreakTest, ADayIsClaimedOnceADateAndAMissedDateBreaksTheStreak) {
    EXPECT_TRUE(Streak().CanClaim().Value());
    EXPECT_EQ(Streak().CurrentDay().Value(), 1);
    EXPECT_TRUE(Streak().CanResetForFree());
    // The first day grants no items, so an empty list is a successful claim and not a refusal; a
    // refused claim throws, as below.
    EXPECT_TRUE(Streak().Claim().empty());
    EXPECT_DOUBLE_EQ(Streak().CurrentCoinBonus().Value(), 0.01);
    EXPECT_FALSE(Streak().CanClaim().Value());
    EXPECT_THROW(Streak().Claim(), std::logic_error);

    // A server time that goes back changes nothing.
    Play("clock -3d \n wait 2");
    EXPECT_EQ(Streak().CurrentDay().Value(), 1);
    EXPECT_TRUE(Streak().IsActive().Value());

    // After the three days back, four forward make one day past the first claim, so the streak has
    // missed nothing.
    Play("clock +4d \n wait 2");
    EXPECT_TRUE(Streak().CanClaim().Value());
    Streak().Claim();
    Play("clock +2d \n wait 2");
    EXPECT_FALSE(Streak().IsActive().Value());
    EXPECT_FALSE(Streak().CanClaim().Value());
    // The missed date counts here: two claimed days, the one missed and today make 4.
    EXPECT_EQ(Streak().CurrentDay().Value(), 4);
    EXPECT_THROW(Streak().Claim(), std::logic_error);
}

TEST_F(LoginStreakTest, DaysBoughtOnOneDateGrowDearerAndStopWithThePrices) {
    // 79 gems pay for the first two prices, 20 and 40, and leave 19, which is too little for a
    // third day.
    Resolve<ICurrenciesPersistence>().SetAmount(79, CurrencyType::Gems);
    Streak().Claim();
    std::vector<std::int64_t> spent;
    // Both conditions are needed: the gems must cover the price, and the day after the streak's
    // last must still be on sale. Without the first, BuyDay would throw inside the loop.
    while (Streak().GetHasEnoughGemsToPurchaseDay() &&
           Streak().GetLoginStreakItemState(Streak().CurrentStreakDays().Value() + 1) ==
               LoginStreakItemState::Buyable) {
        const std::int64_t before = Held(CurrencyType::Gems);
        Streak().BuyDay();
        spent.push_back(before - Held(CurrencyType::Gems));
    }
    EXPECT_EQ(spent, (std::vector<std::int64_t>{20, 40}));
    // A purse that falls short buys nothing, and pays nothing.
    EXPECT_THROW(Streak().BuyDay(), std::logic_error);
    EXPECT_EQ(Held(CurrencyType::Gems), 19);
    EXPECT_EQ(Streak().CurrentStreakDays().Value(), 3);

    NextDay();
    // The price starts over on a new date, though the streak still holds the days bought
    // yesterday.
    EXPECT_EQ(Streak().PriceToPurchaseDay().Value(), 20);
}

// A day bought and a streak restored ride on their payments: whoever hears of the payment, the save among them, finds
// the streak as it was paid for.
TEST_F(LoginStreakTest, WhatADayBoughtOrARestoreChangesIsThereWhenItsPaymentIsHeard) {
    std::vector<std::pair<int, bool>> heard;
    // The handler reads the streak from the model while the payment is being announced, so a
    // change applied after the payment would show up as an old day count or a broken streak.
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::LoginStreakBuyDay ||
                done.Source == TransactionSource::LoginStreakRestore)
                heard.emplace_back(Streak().CurrentStreakDays().Value(), Streak().IsActive().Value());
        }));
    Resolve<ICurrenciesPersistence>().SetAmount(1000, CurrencyType::Gems);
    Streak().Claim();
    Streak().BuyDay();
    Play("clock +3d \n wait 2");
    ASSERT_FALSE(Streak().IsActive().Value());
    Streak().RestoreStreak();
    // One claimed day and one bought make 2; the restore then adds today and makes 3, active
    // again.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
}

TEST_F(LoginStreakTest, TheThirtiethDayPaysOnceWhetherClaimedOrBought) {
    Resolve<ICurrenciesPersistence>().SetAmount(20, CurrencyType::Gems);
    // 28 days and today's claim make 29, so the day bought next is the thirtieth.
    Cheats().CheatDays(28);
    Streak().Claim();
    const std::int64_t gems = Held(CurrencyType::Gems);
    const ItemList granted = Streak().BuyDay();
    EXPECT_EQ(Streak().CurrentStreakDays().Value(), 30);
    ASSERT_FALSE(granted.empty());
    // The day costs 20 gems, so holding more than gems - 20 afterwards shows that the reward
    // itself paid some.
    EXPECT_GT(Held(CurrencyType::Gems), gems - 20);

    Restart(TimeSpan::FromDays(1));
    Play("wait 2");
    // The claim on day 31 comes back empty, so the thirtieth day's reward is not paid a second
    // time.
    EXPECT_TRUE(Streak().Claim().empty());
    EXPECT_EQ(Streak().CurrentStreakDays().Value(), 31);

    // A restart makes today claimable again although it was claimed a moment ago, so the thirtieth
    // day can now be reached by a claim: 29 and one.
    Streak().RestartStreak();
    EXPECT_TRUE(Streak().CanClaim().Value());
    Cheats().CheatDays(29);
    EXPECT_FALSE(Streak().Claim().empty());
}

TEST_F(LoginStreakTest, ARestoreTakesTheTokenFirstThenGemsAndCountsToday) {
    Streak().Claim();
    NextDay();
    Streak().Claim();
    // A streak that is not broken cannot be restored.
    EXPECT_THROW(Streak().RestoreStreak(), std::logic_error);
    Play("clock +2d \n wait 2");
    // With no gems in the purse, only the token can pay for this restore.
    Resolve<ICurrenciesPersistence>().SetAmount(0, CurrencyType::Gems);
    Streak().RestoreStreak();
    EXPECT_EQ(Held(CurrencyType::LoginStreakRestore), 0);
    EXPECT_TRUE(Streak().IsActive().Value());
    EXPECT_FALSE(Streak().CanClaim().Value());
    // Two claims and the restored today make 3; the missed date is not counted.
    EXPECT_EQ(Streak().LastClaimedDayNumber().Value(), 3);

    Play("clock +2d \n wait 2");
    // The token is spent, so the price is now in gems: three claimed days at ten each.
    EXPECT_EQ(Streak().GetRestorePriceInGems(), 30);
    EXPECT_THROW(Streak().RestoreStreak(), std::logic_error);
    EXPECT_FALSE(Streak().IsActive().Value());
    Resolve<ICurrenciesPersistence>().SetAmount(30, CurrencyType::Gems);
    Streak().RestoreStreak();
    EXPECT_EQ(Held(CurrencyType::Gems), 0);
    NextDay();
    EXPECT_TRUE(Streak().CanClaim().Value());

    // Ten gems a claimed day, up to the cap.
    for (const auto& [days, price] : {std::pair{49, 490}, std::pair{50, 500}, std::pair{150, 500}}) {
        // Each case begins from a fresh streak, so the days of the one before do not add to its
        // price. At 150 days ten a day would come to 1500, but the price stays at 500.
        Streak().RestartStreak();
        Play("streak-days " + std::to_string(days) + " \n streak-miss");
        EXPECT_EQ(Streak().GetRestorePriceInGems(), price) << days;
    }
}

TEST_F(LoginStreakTest, TheCoinBonusReachesARunOnlyWhileTheStreakHolds) {
    Streak().Claim();
    // One claimed day and four more make five, worth 0.05 at 0.01 a day.
    Cheats().CheatDays(4);
    const auto runBonus = [this] {
        Play("run --chapter 1");
        const double bonus = Resolve<IPlayerStatsModel>().Get(StatType::CoinsBonus).Value();
        Play("scene main");
        return bonus;
    };
    // The bonus must be read before the miss. Taking the difference of two runs cancels whatever
    // else adds to the same stat.
    const double active = runBonus();
    Cheats().Miss();
    EXPECT_NEAR(active - runBonus(), 0.05, 1e-9);
}

// The panel's bonus is what a run gets: nothing while the streak is broken, and the streak's again once restored,
// which counts today too.
TEST_F(LoginStreakTest, ABrokenStreaksPanelShowsTheBonusThatRunsGet) {
    Play("chapter 12 \n streak-days 5 \n wait 1 \n restart +7d \n wait 3 \n key back \n wait 1");
    ASSERT_FALSE(Streak().IsActive().Value());
    Play("tap loginStreakButton \n until restoreButton \n expect Current bonus: 0% \n expect-no +5%");
    // Five days held and today, counted by the restore, give six percent.
    Play("tap restoreButton \n wait 1 \n expect Current bonus: +6%");
}

// Once today is claimed, one row says tomorrow: the day after it waits, also for a streak long past its top bonus,
// where no day can be bought.
TEST_F(LoginStreakTest, OnlyTheNextDayIsDueTomorrow) {
    Play("chapter 12");
    for (const int days : {5, 418}) {
        Streak().RestartStreak();
        // The streak is set up with today still unclaimed, since the panel's Claim button is
        // tapped next.
        Play("streak-days " + std::to_string(days) + " \n restart \n wait 3 \n key back \n wait 1");
        Play("tap loginStreakButton \n tap Claim \n wait 2");
        const std::string tree = Tree();
        int tomorrow = 0;
        // The quotes are part of the search, so a longer text that merely contains the word is not
        // counted.
        for (std::size_t at = tree.find("\"Tomorrow\""); at != std::string::npos;
             at = tree.find("\"Tomorrow\"", at + 1))
            ++tomorrow;
        EXPECT_EQ(tomorrow, 1) << days << " days\n" << tree;
        // Closes the panel so that the next pass can reach the button on the main screen.
        Play("key back \n wait 1");
    }
}

class EarlyLoginStreakTest : public LoginStreakTest {
protected:
    IEarlyLoginStreakModel& Early() const { return Resolve<IEarlyLoginStreakModel>(); }
};

TEST_F(EarlyLoginStreakTest, OneGiftADateFromTheDayAfterTheStartUntilTheWindowCloses) {
    Play("chapter 4 \n welcome-gifts 0");
    // The date of the start itself has no gift; the first comes a day later.
    EXPECT_FALSE(Early().CanClaim());
    const IHeroModel& ranger = **Resolve<IHeroFeatureModel>().Heroes().Find(HeroId::DarkRanger);
    EXPECT_TRUE(Early().CanUnlockHero(HeroId::DarkRanger));
    EXPECT_FALSE(Early().CanUnlockHero(HeroId::Monk));
    for (int day = 1; day <= 4; ++day) {
        NextDay();
        ASSERT_TRUE(Early().CanClaim()) << day;
        Early().ClaimCurrentEarlyLoginStreak();
        EXPECT_FALSE(Early().CanClaim());
    }
    // Four gifts on four dates are enough to unlock the hero, and a hero already owned is no
    // longer offered.
    EXPECT_TRUE(ranger.IsUnlocked().Value());
    EXPECT_FALSE(Early().CanUnlockHero(HeroId::DarkRanger));

    // Days missed are not made up: they use up the window, which ends ten dates after the start.
    Play("clock +6d \n wait 2");
    // Four dates claimed and six skipped make ten, the last date of the window; the next day is
    // the eleventh.
    EXPECT_TRUE(Early().CanClaim());
    NextDay();
    EXPECT_FALSE(Early().CanClaim());
    // The index counts gifts taken and not dates passed, so it is still 4.
    EXPECT_EQ(Early().EarlyLoginStreakIndex().Value(), 4);
}

} // namespace

} // namespace brackwold
