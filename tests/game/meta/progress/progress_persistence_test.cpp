/*
 * Checks how saved progress treats writes that repeat, fall short or belong elsewhere: top waves,
 * the highest unlocked chapter and best scores. The tests write through the persistence interface
 * and read back from it, and the top wave is read after a restart, so it must also survive one.
 */
#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class ProgressTest : public GameTest {
protected:
    IProgressPersistence& Progress() const { return Resolve<IProgressPersistence>(); }
};

TEST_F(ProgressTest, TheTopWaveBelongsToTheCurrentChapter) {
    Progress().Normal().SetChapter(4);
    // Of these four writes only the first may count: 2 is below 6, chapter 3 is not the current
    // one, and the last is for another mode.
    Progress().TrySetTopWave(4, 6, GameMode::Normal);
    Progress().TrySetTopWave(4, 2, GameMode::Normal);
    Progress().TrySetTopWave(3, 9, GameMode::Normal);
    Progress().TrySetTopWave(4, 9, GameMode::Dungeon);
    Restart();
    EXPECT_EQ(Progress().Normal().HighestWaveNumberCompleted(), 6);

    Progress().Normal().IncrementCurrentChapter();
    EXPECT_EQ(Progress().Normal().HighestWaveNumberCompleted(), 0);
    EXPECT_EQ(Progress().Normal().NewUnlockedArea(), std::nullopt);
}

TEST_F(ProgressTest, NothingIsUnlockedPastTheLastChapter) {
    const int last = Resolve<const AreaConfig>().LastChapter();
    Progress().Normal().SetChapter(last + 1);
    EXPECT_EQ(Progress().GetHighestUnlockedChapter(GameMode::Normal), last);
    EXPECT_EQ(Progress().GetHighestUnlockedChapter(GameMode::Hard), 1);
}

TEST_F(ProgressTest, AnEqualScoreMustBeSyncedAgainAndALowerOneChangesNothing) {
    const auto best = [this] { return Progress().GetBestScores(GameMode::Hard).GetValue(2); };
    Progress().TrySetBestScoreForChapter(2, GameMode::Hard, 500);
    Progress().SetHighScoreSyncState(GameMode::Hard, 2, true);
    Progress().TrySetBestScoreForChapter(2, GameMode::Hard, 499);
    EXPECT_TRUE(best().IsSynced);
    EXPECT_EQ(best().Score, 500);
    // Equal to the stored 500, so the score stays while its synced mark falls; the 499 above left
    // both alone.
    Progress().TrySetBestScoreForChapter(2, GameMode::Hard, 500);
    EXPECT_FALSE(best().IsSynced);

    Progress().TrySetBestScoreForChapter(2, GameMode::Dungeon, 7);
    // The reset empties the scores of Hard but spares those of Dungeon.
    Progress().ResetHighScore();
    EXPECT_TRUE(Progress().GetBestScores(GameMode::Hard).empty());
    EXPECT_EQ(Progress().GetBestScores(GameMode::Dungeon).Count(), 1);
}

} // namespace

} // namespace brackwold
