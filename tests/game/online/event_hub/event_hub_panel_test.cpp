#include "game/app/scenes/i_scene_management_service.h"
#include "game/meta/main_screen/event_carousel/event_island_view.h"
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_view.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/event_hub/event_hub_panel_view.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/widgets/speech_bubble.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

class GuildMissionsPanelView;
class GuildPanelView;

namespace {

/// The main screen with the game's own guild mission, which runs, and its own arena, still locked a chapter before its
/// own. The game's adventure runs too, but the player has completed it, so that the mission is the one to play; the
/// boss event has no event, and the player has no ticket for the week's league event.
class EventHubPanelTest : public GameTest {
protected:
    EventHubPanelTest() {
        Play("chapter 17 \n currency DungeonEventTicket 0");
        auto& adventure = Resolve<IAdventurePersistence>();
        const int lastRow = Resolve<IAdventureModel>().CurrentAdventure()->AdventureConfig().RowCount() - 1;
        adventure.UpdateProgress({lastRow - 1, 0}, 0, adventure.AdventureId().Value(), true);
        Resolve<ISceneManagementService>().SwitchToMainScene();
        const auto& scenes = Resolve<ISceneManagementService>();
        WaitUntil([&] { return !scenes.Loading(); }, "the main screen");
        Play("signed-in");
        // The boss event binds its own state: without a schedule it has no event to show, and the main screen is
        // built again without it.
        Play("schedule bossDungeon off");
        Resolve<ISceneManagementService>().SwitchToMainScene();
        WaitUntil([&] { return !scenes.Loading(); }, "the main screen");
        Wait(1);
    }
    bool MissionsOpen() const { return Resolve<IPanelManagementService>().IsOpen<GuildMissionsPanelView>(); }
};

TEST_F(EventHubPanelTest, ListsTheBoundModesInOrderAndGoesToTheirPanels) {
    const auto& hubBadge = Resolve<IEventHubNotificationModel>();
    EXPECT_TRUE(hubBadge.ShowNotification().Value()) << "the mission runs and has not been opened today";
    Tap("eventHubButton");
    Play("until guildEvent/goButton");
    EventHubPanelView& view = Resolve<EventHubPanelView>();
    EXPECT_TRUE(view.DungeonEvent().IsActive()) << "the league event of the week";
    EXPECT_FALSE(view.BossDungeonEvent().IsActive());
    EXPECT_TRUE(view.ArenaMode().IsActive()) << "a locked mode shows its lock";
    EXPECT_LT(view.GuildEvent().GetNode().SiblingIndex(), view.ArenaMode().GetNode().SiblingIndex());
    Play("expect Chapter 18 \n expect Join a guild first");
    EXPECT_EQ(Find("arenaMode/goButton"), nullptr);

    Tap("guildEvent/goButton");
    Wait(1);
    EXPECT_TRUE(Resolve<IPanelManagementService>().IsOpen<GuildPanelView>()) << "outside a guild, the guild panel";
    EXPECT_FALSE(MissionsOpen());
    const DateOnly* dismissed =
        Resolve<IFlagsPersistence>().EventHubLastNotificationShown().Find(static_cast<int>(GameMode::GuildMission));
    ASSERT_NE(dismissed, nullptr);
    EXPECT_NE(*dismissed, DateOnly::MinValue()) << "going there dismissed the badge for the day";

    // Without the operators' schedule the next main screen has no mission.
    Play("schedule guildMission off");
    Resolve<ISceneManagementService>().SwitchToMainScene();
    WaitUntil([this] { return !Resolve<ISceneManagementService>().Loading(); }, "the main screen");
    Play("schedule arena/events off");
    Resolve<IProgressPersistence>().Normal().SetChapter(18);
    Resolve<IPanelManagementService>().Open<EventHubPanelView>();
    Wait(1);
    EXPECT_EQ(Find("guildEvent/goButton"), nullptr) << "no go while the mission does not run";
    EXPECT_FALSE(Resolve<EventHubPanelView>().ArenaMode().IsActive())
        << "an unlocked arena with nothing announced is hidden";
}

TEST_F(EventHubPanelTest, TheCarouselTurnsToThePlayableEvent) {
    MainScreenEventCarouselView& carousel = *Resolve<MainScreenView>().EventCarouselView;
    ASSERT_TRUE(carousel.IsActive());
    // The mission's schedule arrives a few frames into each main screen, after the carousel has turned: go there.
    carousel.GoToPage(carousel.GetPageNumberForGameMode(GameMode::GuildMission), false);
    Wait(1);
    EXPECT_GE(carousel.GetPageNumberForGameMode(GameMode::Dungeon), 0) << "the league event's island";
    const int arena = carousel.GetPageNumberForGameMode(GameMode::Arena);
    EXPECT_GE(arena, 0);

    EventIslandView& guild = carousel.GetIslandForGameMode(GameMode::GuildMission);
    EXPECT_TRUE(guild.IsCentered());
    ASSERT_NE(guild.SpeechBubble(), nullptr);
    Tap("Guild Mission");
    EXPECT_TRUE(guild.SpeechBubble()->IsActive()) << "outside a guild, the bubble";
    EXPECT_FALSE(MissionsOpen()) << "and no panel";

    // The locked arena: a first tap on its lock brings it to the middle, where its chapter shows, and a second names
    // what it asks. The adventure's island lies between it and the mission's, so the carousel first turns to the
    // arena's neighbour. At the side the island shows its lock alone, clear of the carousel's edge.
    carousel.GoToPage(carousel.GetPageNumberForGameMode(GameMode::Arena) + 1);
    Wait(1);
    Play("expect-no Chapter 18");
    Tap("lockedObject");
    Wait(1);
    EXPECT_EQ(carousel.CenteredPage(), arena);
    Play("expect-no Reach chapter 18");
    Tap("Chapter 18");
    Play("expect Reach chapter 18");
}

} // namespace

} // namespace brackwold
