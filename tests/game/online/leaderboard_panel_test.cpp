#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/leaderboards/leaderboard_model.h"
#include "game/online/leaderboards/panels/leaderboard_panel_view.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/player/heroes/i_hero_pool_persistence.h"
#include "tests/game/game_fixture.h"

#include <stdexcept>

namespace brackwold {
namespace {

/// The board panel of a signed-in player at chapter 6, where the league event runs.
class LeaderboardPanelTest : public GameTest {
protected:
    void SetUp() override { Play("chapter 6 \n wait 3"); }

    bool Visible(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
    std::string Text(std::string_view node) const { return Find(node)->Get<Label>()->ShownText(); }
};

// A board is kept for five minutes after it was read, and no longer: coming back to it shows what it showed until then.
TEST_F(LeaderboardPanelTest, ABoardIsKeptForFiveMinutesAndNoLonger) {
    // A debug build reads every board afresh; this one keeps them as the game that players get does.
    dynamic_cast<LeaderboardModel&>(Resolve<ILeaderboardModel>()).KeepBoards();
    const auto openChapterBoard = [&] {
        Play("tap leaderboardButton \n until ownRow/pointsText \n wait 1 \n expect Rival 1");
        const bool shown = Shows("Rival 4");
        // The panel shows the event's board in between, so that the chapter's is asked for again at the next opening.
        Play("key back \n wait 1");
        Resolve<ILeaderboardPanelTrigger>().Show(LeaderboardType::TimeLimitedEvent);
        Play("until ownRow/pointsText \n wait 1 \n key back \n wait 1");
        return shown;
    };
    // The player's social document, which empties the kept boards whenever it changes, has settled after the start.
    Play("rivals 3 1 \n wait 10");
    EXPECT_FALSE(openChapterBoard());
    // A fourth player reaches the board on the service.
    Play("rivals 4 1 \n wait 240");
    EXPECT_FALSE(openChapterBoard()) << "the board read four minutes ago";
    Play("wait 70");
    EXPECT_TRUE(openChapterBoard()) << "the board read five minutes ago";
}

TEST_F(LeaderboardPanelTest, AChapterBoardIsBrowsedAndAnEventsBoardIsNot) {
    Play("tap leaderboardButton \n until ownRow/pointsText \n wait 1");
    EXPECT_EQ(Text("title"), "Whispering Woods - Chapter 1");
    EXPECT_NE(Text("resetInText").find("Resets in"), std::string::npos);
    // Alone on the board, the own row is the only one and shows no place yet.
    EXPECT_EQ(Text("ownRow/positionText"), "-");
    EXPECT_FALSE(Visible("ownRow/positionIcon"));
    Play("key back \n wait 1");

    // The current event's board is titled with the league now played; a past one's with the league held before.
    ITimeLimitedEventPersistence& event = Resolve<ITimeLimitedEventPersistence>();
    Resolve<ILeaderboardPanelTrigger>().Show(LeaderboardType::TimeLimitedEvent);
    Play("until ownRow/pointsText \n wait 1");
    EXPECT_EQ(Text("title"), "League " + std::to_string(event.CurrentLeague().Value()) + " - Militia");
    EXPECT_FALSE(Visible("prevButton"));
    EXPECT_FALSE(Visible("nextButton"));
    EXPECT_FALSE(Visible("iconHard"));
    EXPECT_NE(Text("resetInText").find("Ends in"), std::string::npos);
    Play("key back \n wait 1");
    Resolve<ILeaderboardPanelTrigger>().ShowEventBoard(event.EventID().Value() - 100);
    Play("until ownRow/pointsText \n wait 1");
    EXPECT_EQ(Text("title"), "League " + std::to_string(event.PreviousLeague()) + " - Militia");
    // It counts down to nothing: its event is over.
    EXPECT_EQ(Text("resetInText"), "Event finished");
}

TEST_F(LeaderboardPanelTest, APlayerNotOnTheBoardSeesTheHeroToBePlayed) {
    // Others are on the board and the player is not: the footer is built on the device.
    const auto hero = static_cast<HeroId>(2);
    Resolve<IHeroPoolPersistence>().SelectedHeroId().Set(hero);
    Play("rivals 3 1 \n tap leaderboardButton \n until ownRow/pointsText \n wait 1 \n expect Rival 3");
    const LeaderboardEntryView& own = *Find("ownRow")->Get<LeaderboardEntryView>();
    EXPECT_EQ(own.CharacterIcon->SpriteName(), Resolve<HeroConfig>().HeroesById.Find(hero)->HeroPortrait);
    EXPECT_EQ(own.IconType->SpriteName(), own.ChapterEvents);
}

TEST_F(LeaderboardPanelTest, APlayerAloneOnTheBoardSeesTheHeroToBePlayed) {
    // An empty board comes back as the player's own row, which carries no picture of its own.
    const auto hero = static_cast<HeroId>(2);
    Resolve<IHeroPoolPersistence>().SelectedHeroId().Set(hero);
    Play("tap leaderboardButton \n until ownRow/pointsText \n wait 1");
    const auto portrait = Resolve<HeroConfig>().HeroesById.Find(hero)->HeroPortrait;
    const LeaderboardEntryView& own = *Find("ownRow")->Get<LeaderboardEntryView>();
    EXPECT_EQ(own.CharacterIcon->SpriteName(), portrait);
    const LeaderboardEntryView& listed = *Find("content/button")->Get<LeaderboardEntryView>();
    ASSERT_NE(&listed, &own);
    EXPECT_EQ(listed.CharacterIcon->SpriteName(), portrait);
}

TEST(LeaderboardTypes, AnEventsBoardIsKeptUnderTheLeagueEventsMode) {
    EXPECT_EQ(ToGameMode(LeaderboardType::Chapter, GameMode::Hard), GameMode::Hard);
    EXPECT_EQ(ToGameMode(LeaderboardType::TimeLimitedEvent, GameMode::Hard), GameMode::Dungeon);
    EXPECT_THROW(ToGameMode(static_cast<LeaderboardType>(7), GameMode::Normal), std::out_of_range);
}

} // namespace
} // namespace brackwold
