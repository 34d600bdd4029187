/*
 * Tests how energy and event tickets come back with time, first the bare refill rule and then the
 * launched game. The game tests set a currency by script, restart with a span of time gone by, and
 * compare what the player then holds. Models are resolved again after a restart.
 */
#include "game/economy/interval_refill.h"
#include "game/meta/energy/i_discounted_energy_model.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/meta/energy/i_energy_refill_model.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

using EnergyTest = GameTest;
// Seconds by which a timer may differ, as the game keeps running before it is read.
constexpr double Slack = 5;

// In 25 minutes two whole intervals of 10 pass, for 2 * 2 = 4 units, and the start moves on to 5
// minutes ago so that the remainder still counts. A gain never exceeds the room left, and a start
// in the future is pulled back to now. Five units need three refills, two of them after the next:
// 1200 seconds.
TEST(IntervalRefill, CountsWholeRefillsOfSeveralUnits) {
    const IntervalRefill rule{TimeSpan::FromMinutes(10), 2};
    const DateTimeOffset now(2026, 3, 1);
    EXPECT_EQ(rule.CatchUp(now.AddMinutes(-25), now, 5).Gain, 4);
    EXPECT_EQ(rule.CatchUp(now.AddMinutes(-25), now, 5).Start, now.AddMinutes(-5));
    EXPECT_EQ(rule.CatchUp({}, now, 1).Gain, 1);
    EXPECT_EQ(rule.CatchUp(now.AddDays(1), now, 5).Start, now);
    EXPECT_EQ(IntervalRefill().CatchUp({}, now, 5).Gain, 0);
    EXPECT_EQ(rule.SecondsAfterNextRefill(5), 1200);
}

TEST_F(EnergyTest, RefillsWhileTheGameIsClosedAndWhileItRuns) {
    // After 42 minutes there are 3 units and 6 minutes to go, so a unit takes 12 minutes. Two days
    // fill it only to 30, though the game began with 90.
    Play("holds Energy 90\ncurrency Energy 0\nrestart 42m\nholds Energy 3");
    EXPECT_NEAR(Resolve<IEnergyModel>().SecondsLeftToRefill().Value(), 6 * 60, Slack);
    Resolve<ICheatEnergyModel>().FiveSecondsToRefill();
    Play("wait 5.2\nholds Energy 4\nrestart 2d\nholds Energy 30");
    EXPECT_EQ(Resolve<IEnergyModel>().GetSecondsLeftToFullRefill(), 0);
}

TEST_F(EnergyTest, RefillsGetDearerAndScarcerUntilTheNextDay) {
    Play("currency Energy 0\ngive Gems 130");
    auto& refills = Resolve<IEnergyRefillModel>();
    refills.PurchaseRefillWithGems();
    refills.PurchaseRefillWithGems();
    for (int ad = 0; ad < refills.MaxAdRefillPerDay(); ++ad)
        refills.GiveAdRewardRefill();
    EXPECT_FALSE(refills.CanRefillWithAd().Value());
    Play("holds Gems 5\nholds Energy 100\nrestart 1d\nwait 1");
    // Resolved anew, since the reference above belongs to the launch before the restart.
    EXPECT_TRUE(Resolve<IEnergyRefillModel>().CanRefillWithAd().Value());
    EXPECT_EQ(Resolve<IEnergyRefillModel>().RefillWithGemsPayment().Value().Amount, 50);
}

TEST_F(EnergyTest, DiscountedTimeAddsUpAndRunsOut) {
    Play("give DiscountedEnergy/_4h 3\nholds Energy 120\nrestart 2h\ngive DiscountedEnergy/_24h");
    // 26 hours remain, so the second grant adds to the time left instead of replacing it. The next
    // 27 hours outlast them.
    EXPECT_NEAR(Resolve<IDiscountedEnergyModel>().SecondsLeft().Value(), 26 * 3600, Slack);
    Play("restart 27h");
    EXPECT_FALSE(Resolve<IDiscountedEnergyModel>().IsActive().Value());
}

TEST_F(EnergyTest, TicketsRefillByTheDayOrTheInterval) {
    Play("holds GuildEventTicket 3\ncurrency GuildEventTicket 0\ncurrency AdventureTicket 2");
    // Two adventure tickets come in 9 hours but only one more in the next 39, so they stop at 5.
    // The guild's two come over the 48 hours together.
    Play("restart 9h\nholds AdventureTicket 4\nrestart 39h\nwait 1\nholds GuildEventTicket 2\nholds AdventureTicket 5");
}

// Short of energy, play opens the refills as "out of energy"; an ad's refill leaves the panel open, and then the title
// says what the player can do now.
TEST_F(EnergyTest, TheRefillPanelIsNoLongerOutOfEnergyOnceARefillPaysAChapter) {
    Play("currency Energy 0 \n tap playButton \n expect Out of energy \n tap adReactiveButton \n until AdCard \n"
         "until-gone AdCard \n wait 1 \n holds Energy 10 \n expect-text energy_panel/dialog/title Energy boost");
    // The panel is still open, and its title must also turn back once the energy is gone.
    Play("currency Energy 0 \n wait 1 \n expect-text energy_panel/dialog/title Out of energy");
}

} // namespace
} // namespace brackwold
