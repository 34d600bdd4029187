/*
 * Registers pictures of the event hub panel and of the event carousel on the main screen. The hub
 * is reached by script, once with chapter 22 and once with chapter 9. The carousel pictures start
 * from a script too, but then set each island's look by hand, so that states which would not occur
 * together can be seen side by side. The same filled carousel is taken at three of its pages.
 */
#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/meta/main_screen/event_carousel/event_island_view.h"
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_view.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/online/event_hub/event_hub_panel_view.h"
#include "game/run/game_mode_rules.h"
#include "game/ui/format/formatter.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/resources/hud_resources_view.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

/// The carousel with every island shown: open, ending soon, closed, locked, the boss's victory look and the teaser.
void FillCarousel(Harness& game) {
    MainScreenEventCarouselView& carousel = *game.Resolve<MainScreenView>().EventCarouselView;
    carousel.SetVisible(true);
    // The items are switched on before any face is set, so that islands the current schedule keeps
    // hidden appear as well.
    for (EventCarouselItemView* item : carousel.GetNode().GetAllInChildren<EventCarouselItemView>())
        item->SetActive(true);
    // One island's look. Seconds is the time left, and zero stands for no timer, which changes
    // both the text and the close icon below.
    struct Face {
        GameMode Mode;
        EventIslandStates State;
        double Seconds;
        bool EndingSoon;
    };
    // Times are written as days or hours in seconds: 2 * 86400 is two days, and 3 * 3600 is the
    // three hours of the arena, the one face marked as ending soon.
    const Face faces[] = {{GameMode::Dungeon, EventIslandStates::Open, 2 * 86400, false},
                          {GameMode::Arena, EventIslandStates::Open, 3 * 3600, true},
                          {GameMode::Adventure, EventIslandStates::Closed, 0, false},
                          {GameMode::GuildMission, EventIslandStates::Locked, 0, false},
                          {GameMode::BossEvent, EventIslandStates::Open, 86400, false},
                          {GameMode::RunestoneAdventure, EventIslandStates::Closed, 0, false}};
    for (const Face& face : faces) {
        EventIslandView& island = carousel.GetIslandForGameMode(face.Mode);
        island.SetNameText(ToLiveEventName(face.Mode));
        island.SetUnlockChapter(18);
        island.SetCurrentState(face.State);
        // The arena's 10800 seconds become a short time text, while the adventure's 0 gives the
        // "coming soon" text instead.
        island.SetTimerText(face.Seconds > 0 ? Formatter::ShortTime(face.Seconds) : ScriptLocalization::coming_soon());
        island.SetIsEndingSoon(face.EndingSoon);
        // Faces without a timer hide the close icon even when their state is Closed, so the
        // adventure and the runestone adventure read as coming rather than over.
        island.SetForceHideCloseIcon(face.Seconds <= 0);
        island.SetNotificationVisible(face.Mode == GameMode::Dungeon);
    }
    // The victory look belongs to the boss's island type alone. The cast is not checked at run
    // time, so it relies on the carousel keeping a BossEventIslandView for this mode.
    static_cast<BossEventIslandView&>(carousel.GetIslandForGameMode(GameMode::BossEvent)).SetIsVictoryState(true);
}

const Registered<GallerySection>
    EventHub({"event_hub", [](Gallery& gallery) {
                  // Every event running; then a player of chapter 9, to whom the later ones are still locked.
                  for (const auto& [name, chapter] :
                       {std::pair("panels/event_hub", 22), {"panels/event_hub_locked", 9}})
                      gallery.AddScript(name, fmt::format("chapter {} \n restart \n wait 3 \n close-offer-popup \n"
                                                          "tap eventHubButton \n wait 2",
                                                          chapter));
                  for (int page : {0, 1, 4}) {
                      // The page is captured by value, because the loop variable is gone once the
                      // callback outlives its turn of the loop.
                      gallery.AddScreen(fmt::format("main_screen/event_carousel_{}", page), [page](Harness& game) {
                          RunScript(game, "chapter 22 \n restart \n close-offer-popup");
                          // Filled after the script's restart, so that the faces go onto the
                          // carousel then on screen, and before the page is turned.
                          FillCarousel(game);
                          game.Step(2);
                          game.Resolve<MainScreenView>().EventCarouselView->GoToPage(page, false);
                          game.Wait(1);
                      });
                  }
              }});

} // namespace

} // namespace brackwold
