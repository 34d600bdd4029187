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

/// Until the modes bind their states the hub lists nothing; these pictures fill its items by hand, as a league event
/// that runs, an arena announced, an adventure, a guild mission without a guild and a locked boss event would.
void FillHub(Harness& game, bool lockedFirst) {
    game.Resolve<IPanelManagementService>().Open<EventHubPanelView>();
    game.Step(2);
    EventHubPanelView& view = game.Resolve<EventHubPanelView>();
    struct Face {
        EventHubItemView* Item;
        std::string Title;
        std::string Description;
        double Seconds;
        bool Active;
        bool Unlocked;
        bool Badge;
    };
    const Face faces[] = {
        {&view.DungeonEvent(), ScriptLocalization::event_hub_dungeon_title(),
         ScriptLocalization::event_hub_dungeon_description(), 2 * 86400 + 5 * 3600, true, !lockedFirst, !lockedFirst},
        {&view.ArenaMode(), ScriptLocalization::event_hub_arena_title(),
         ScriptLocalization::event_hub_arena_description(), 7 * 3600, false, true, false},
        {&view.AdventureMode(), ScriptLocalization::event_hub_adventure_title(),
         FormatText(ScriptLocalization::event_hub_adventure_description(),
                    Colorize("Frost Queen", Colors::PowerUpHighlightColor)),
         4 * 86400, true, true, false},
        {&view.GuildEvent(), ScriptLocalization::event_hub_guild_title(),
         ScriptLocalization::event_hub_guild_description(), 3 * 86400, true, true, true},
        {&view.BossDungeonEvent(), ScriptLocalization::boss_event_name(), ScriptLocalization::boss_event_description(),
         0, false, false, false},
    };
    for (const Face& face : faces) {
        EventHubItemView& item = *face.Item;
        item.SetVisible(true);
        item.SetEventTitleText(face.Title);
        item.SetEventDescriptionText(face.Description);
        item.SetEventLockChapter(21);
        item.SetIsUnlocked(face.Unlocked);
        item.SetNotificationVisible(face.Badge);
        item.GoButton().SetVisible(face.Unlocked && face.Active);
        item.Resources().SetActive(face.Unlocked && face.Active);
        item.SetEventTimerText(face.Active ? Formatter::EndsIn(face.Seconds, Colors::CountdownCounterGreen)
                                           : Formatter::StartsIn(face.Seconds, Colors::CountdownCounter));
    }
    view.ArenaMode().SetFeaturedIconVisible(true);
    view.ArenaMode().SetFeaturedIcon("items/token_fire_orb", "Fire Orb tokens");
    view.GuildEvent().GoButton().SetText(ScriptLocalization::join_guild_first());
    view.GuildEvent().GoButton().SetTheme(ButtonTheme::LightBlue);
    view.GuildEvent().Resources().SetActive(false);
}

/// The carousel with every island shown: open, ending soon, closed, locked, the boss's victory look and the teaser.
void FillCarousel(Harness& game) {
    MainScreenEventCarouselView& carousel = *game.Resolve<MainScreenView>().EventCarouselView;
    carousel.SetVisible(true);
    for (EventCarouselItemView* item : carousel.GetNode().GetAllInChildren<EventCarouselItemView>())
        item->SetActive(true);
    struct Face {
        GameMode Mode;
        EventIslandStates State;
        double Seconds;
        bool EndingSoon;
    };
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
        island.SetTimerText(face.Seconds > 0 ? Formatter::ShortTime(face.Seconds) : ScriptLocalization::coming_soon());
        island.SetIsEndingSoon(face.EndingSoon);
        island.SetForceHideCloseIcon(face.Seconds <= 0);
        island.SetNotificationVisible(face.Mode == GameMode::Dungeon);
    }
    static_cast<BossEventIslandView&>(carousel.GetIslandForGameMode(GameMode::BossEvent)).SetIsVictoryState(true);
}

const Registered<GallerySection>
    EventHub({"event_hub", [](Gallery& gallery) {
                  for (const bool locked : {false, true}) {
                      gallery.AddScreen(locked ? "panels/event_hub_locked" : "panels/event_hub",
                                        [locked](Harness& game) {
                                            FillHub(game, locked);
                                            game.Wait(1);
                                        });
                  }
                  for (int page : {0, 1, 4}) {
                      gallery.AddScreen(fmt::format("main_screen/event_carousel_{}", page), [page](Harness& game) {
                          RunScript(game, "chapter 22 \n restart \n wait 1");
                          FillCarousel(game);
                          game.Step(2);
                          game.Resolve<MainScreenView>().EventCarouselView->GoToPage(page, false);
                          game.Wait(1);
                      });
                  }
              }});

} // namespace

} // namespace brackwold
