#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr std::string_view OpenEvent = "link brk://brackwold?dungeonMode \n until playButton \n wait 3";

/// The league event's panel in a league, having come there from another, with some experience and medals.
void ShowEvent(Harness& game, int fromLeague, int league, std::int64_t experience, int claimed, bool welcome) {
    RunScript(game, "chapter 6 \n wait 2");
    auto& event = game.Resolve<ITimeLimitedEventPersistence>();
    event.SetLeague(fromLeague);
    event.SetLeague(league);
    event.SetWelcomeMessageShown(!welcome);
    game.Resolve<ICheatTimeLimitedEventPersistence>().SetRewardCollected(event.EventID().Value(), claimed);
    game.Resolve<ICurrenciesPersistence>().SetAmount(experience, CurrencyType::EventXp);
    RunScript(game, OpenEvent);
}

/// The summary that the next launch after an event's end shows, for a player who scored in it, and what follows there.
void ShowSummary(Harness& game, std::string_view then) {
    ShowEvent(game, 1, 1, 0, 3, false);
    auto& event = game.Resolve<ITimeLimitedEventPersistence>();
    game.Resolve<IProgressPersistence>().TrySetBestScoreForChapter(event.EventID().Value(), GameMode::Dungeon, 300);
    RunScript(game, fmt::format("wait 2 \n tap event_panel/closeButton \n clock 2026-06-15T00:05:00Z \n until "
                                "summary_panel \n {}",
                                then));
}

const Registered<PanelPicture> Pictures[] = {
    Registered<PanelPicture>(
        {"league_event_welcome_promoted", [](Harness& game) { ShowEvent(game, 1, 2, 0, 0, true); }}),
    Registered<PanelPicture>(
        {"league_event_welcome_demoted", [](Harness& game) { ShowEvent(game, 3, 2, 0, 0, true); }}),
    Registered<PanelPicture>({"league_event_welcome_same", [](Harness& game) { ShowEvent(game, 1, 1, 0, 0, true); }}),
    Registered<PanelPicture>({"league_event_no_medal", [](Harness& game) { ShowEvent(game, 1, 1, 0, 0, false); }}),
    Registered<PanelPicture>(
        {"league_event_two_claimable", [](Harness& game) { ShowEvent(game, 1, 1, 150, 0, false); }}),
    Registered<PanelPicture>({"league_event_all_claimed", [](Harness& game) { ShowEvent(game, 1, 1, 0, 4, false); }}),
    Registered<PanelPicture>({"league_event_gems_short",
                              [](Harness& game) {
                                  ShowEvent(game, 2, 3, 40, 0, false);
                                  RunScript(game, "currency DungeonEventTicket 0 \n currency Gems 10 \n wait 1");
                              }}),
    // Both offers on sale: the right one to any player, the left one once a medal is won.
    Registered<PanelPicture>({"league_event_offers", [](Harness& game) { ShowEvent(game, 1, 1, 0, 1, false); }}),
    Registered<PanelPicture>({"league_event_offer_details",
                              [](Harness& game) {
                                  ShowEvent(game, 1, 1, 0, 1, false);
                                  RunScript(game, "tap dungeonBubbleLeft \n until buyOfferButton \n wait 1");
                              }}),
    Registered<PanelPicture>({"league_event_leagues",
                              [](Harness& game) {
                                  ShowEvent(game, 3, 3, 0, 0, false);
                                  RunScript(game, "tap leagueInfoButton \n wait 1");
                              }}),
    Registered<PanelPicture>({"league_event_step_down",
                              [](Harness& game) {
                                  ShowEvent(game, 2, 2, 30, 0, false);
                                  RunScript(game, "tap demoteButton \n wait 1");
                              }}),
    Registered<PanelPicture>({"league_event_summary", [](Harness& game) { ShowSummary(game, "wait 1"); }}),
    // The summary's ranking: the ended event's board, which says that it is over.
    Registered<PanelPicture>({"league_event_past_board",
                              [](Harness& game) { ShowSummary(game, "tap rankingButton \n until ownRow \n wait 1"); }}),
};

/// A run past its last medal: the notice offers to skip the rest, for a few seconds only, so the bot plays a second
/// at a time until it shows.
void ShowTierNoticeWithSkip(Harness& game) {
    RunScript(game, "chapter 6 \n wait 2 \n " + std::string(OpenEvent) +
                        " \n tap welcomeView \n tap playButton \n until touchArea \n strength 40");
    const auto skipShown = [&game] {
        const Node* skip = game.Find("skipButton");
        return skip && skip->IsActive();
    };
    for (int second = 0; second < 300 && !skipShown(); ++second)
        RunScript(game, "autoplay 1");
    RunScript(game, "until skipButton 1");
}

const Registered<GallerySection> Notices({"league_event", [](Gallery& gallery) {
                                              gallery.AddScreen("league_event/tier_notice_with_skip",
                                                                ShowTierNoticeWithSkip);
                                          }});

} // namespace
} // namespace brackwold
