/*
 * Follows runs to their ends and checks what is kept: progress, lifetime figures and coins after a
 * win, one recorded loss after a fall, and what a revive costs and grants. Most steps are scripted
 * taps on the panels, while the figures are read from the models behind them. The pause test pins
 * down when the game goes on after the panel closes, and the last test checks tile placement by
 * geometry alone.
 */
#include "game/app/pause/i_pause_service.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/game_over/game_over_panel_view.h"
#include "game/run/level/i_level_reward_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/results/chapter_complete_panel_view.h"
#include "game/run/results/double_rewards_presenter.h"
#include "game/run/statistics/i_statistics_persistence.h"
#include "tests/game/run_fixture.h"
#include "tests/game/stat_bonus.h"

namespace brackwold {

namespace {

class RunResultsTest : public RunTest {
protected:
    std::int64_t RunCoins() {
        return Resolve<ILevelRewardModel>().RewardsReceivedTotal().GetValueOrDefault(CurrencyType::Coins);
    }
    const StatisticsSavegame& Lifetime() { return Resolve<IStatisticsPersistence>().Figures(); }
    bool IsPaused() { return Resolve<IPauseService>().IsPaused(); }
};

TEST_F(RunResultsTest, AFirstWinIsRecordedBeforeAnyTapAndShowsTwoChests) {
    Play("win \n until ChapterCompletePanel 20");
    EXPECT_EQ(Resolve<IProgressPersistence>().Normal().CurrentChapter().Value(), 2);
    EXPECT_TRUE(Resolve<IProgressPersistence>().Normal().IsOneTimeRewardCollectedInChapter(1));

    Play("tap openChestButton \n tap openChestButton \n expect First victory prizes \n expect-no Double it!");
    Play("tap openChestButton \n tap openChestButton \n expect Your loot");
    // Read before doubling, as the total itself grows: 150 here must become 300, and the lifetime
    // figure has to count the doubled sum.
    const std::int64_t coins = RunCoins();
    ASSERT_GT(coins, 0);
    Play("tap doubleRewards \n until collectButton \n expect-no Double it!");
    EXPECT_EQ(RunCoins(), 2 * coins);

    // The main screen opens under the news of what the first chapter unlocked.
    Play("tap collectButton \n until continueHint");
    EXPECT_EQ(Lifetime().MatchesWon, 1);
    EXPECT_EQ(Lifetime().TotalCoinsLooted, 2 * coins);
}

TEST_F(RunResultsTest, DoublingPaysInFullPastTheRangeOfAnInt) {
    // Three billion lies above 2,147,483,647, the largest 32-bit int, so a narrowing step in the
    // doubling would show.
    Resolve<ILevelRewardModel>().AddRewards(CurrencyType::Coins, 3'000'000'000, false);
    Play("win \n until ChapterCompletePanel 20 \n tap openChestButton \n tap openChestButton \n"
         "tap openChestButton \n tap openChestButton \n expect Your loot");
    const std::int64_t coins = RunCoins();
    ASSERT_GT(coins, 3'000'000'000);
    Play("tap doubleRewards \n until collectButton");
    // A share of the run's total is taken in single precision, which at this size is exact to 256 coins.
    EXPECT_NEAR(static_cast<double>(RunCoins() - coins), static_cast<double>(coins), 256);
}

TEST_F(RunResultsTest, AReplayHasOneChestAndMovesNoProgress) {
    Resolve<IProgressPersistence>().Normal().SetChapter(3);
    Play("win \n until ChapterCompletePanel 20 \n tap openChestButton \n tap openChestButton \n expect Your loot");
    EXPECT_EQ(Resolve<IProgressPersistence>().Normal().CurrentChapter().Value(), 3);
}

TEST_F(RunResultsTest, ALostRunCountsOnceHoweverOftenThePlayerTaps) {
    Play("die \n tap Give up \n until hintText");
    const GameOverPanelView& panel = Resolve<GameOverPanelView>();
    // The test leaves by whichever button is in use, then sends it two clicks directly, with no
    // frame between them.
    ReactiveButton* exit = panel.Offers->CollectButton->IsActive() ? panel.Offers->CollectButton : panel.CloseButton();
    exit->OnPointerClick({});
    exit->OnPointerClick({});
    Play("until playButton");
    EXPECT_EQ(Lifetime().MatchesLost, 1);
}

TEST_F(RunResultsTest, ARevivedHeroIsShieldedInARunningGame) {
    Play("currency Gems 100 \n die \n tap gemsReviveButton");
    WaitUntil([&] { return !Resolve<IPlayerHealthModel>().IsDead().Value(); }, "the revive");
    EXPECT_TRUE(Resolve<IPlayerShieldModel>().IsInvincible().Value());
    EXPECT_FALSE(IsPaused());
}

TEST_F(RunResultsTest, AFreeReviveIsTakenWithoutGemsAndOnlyOnce) {
    RaiseStat(*this, StatType::FreeRevives, 1);
    // No gems are granted, so the free revive has to bring the hero back; the second fall finds it
    // used up.
    Play("die \n tap gemsReviveButton \n until-gone GameOverPanel 2 \n wait 3");
    EXPECT_FALSE(Resolve<IPlayerHealthModel>().IsDead().Value());
    Play("die \n until adReviveButton \n holds Gems 0");
}

TEST_F(RunResultsTest, TheRunResumesOnATouchOrAKeyOrAfterAGraceThatReopeningCancels) {
    Play("tap pauseButton \n tap continueBtn \n wait 0.5");
    EXPECT_TRUE(IsPaused());
    // Back reopens the panel and must cancel the running grace: 1.5 s go by without a resume,
    // though 1.2 s are enough once the next back closes it.
    Play("key back \n wait 1.5");
    EXPECT_TRUE(IsPaused());
    Play("key back \n wait 1.2");
    EXPECT_FALSE(IsPaused());
    // A touch resumes within 0.1 s, where waiting 0.5 s was not enough above.
    Play("background \n foreground \n tap continueBtn \n tap-at 540 1500 \n wait 0.1");
    EXPECT_FALSE(IsPaused());
    Play("key back \n tap continueBtn \n key left 0.1");
    EXPECT_FALSE(IsPaused());
}

TEST(TileLayoutTest, AnyNumberOfTilesFitsWithoutOverlap) {
    constexpr Vec2 Area{960, 680};
    constexpr float Cell = 226;
    for (int count : {0, 1, 4, 5, 12, 13, 21, 60}) {
        const TileLayout layout = TileLayout::Fit(count, Area, Cell);
        ASSERT_EQ(layout.Places.size(), count);
        // Slightly under a full side, so that rounding does not fail tiles that just touch.
        const float size = Cell * layout.Scale - 0.1f;
        for (const Vec2& place : layout.Places) {
            // Places are centres measured from the middle of the area: at scale 1 the side is
            // 225.9, so X may reach (960 - 225.9) / 2 = 367.05 either way.
            EXPECT_LE(std::abs(place.X) * 2 + size, Area.X) << count;
            EXPECT_LE(std::abs(place.Y) * 2 + size, Area.Y) << count;
            // The one match is the tile itself, at distance 0; a second would be a neighbour
            // closer than a side.
            EXPECT_EQ(std::ranges::count_if(layout.Places, [&](Vec2 other) { return Distance(place, other) < size; }),
                      1);
        }
    }
}

} // namespace

} // namespace brackwold
