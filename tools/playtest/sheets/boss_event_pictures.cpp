#include "base/time/time_span.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_leaderboard_panel.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/modes/boss_event/ui/boss_event_result_panels.h"
#include "game/online/i_server_time_provider.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/run/boss_event_board.h"
#include "playtest/sheets/panel_picture.h"

#include <functional>
#include <memory>

namespace brackwold {
namespace {

void SignIn(Harness& game) {
    RunScript(game, "chapter 21 \n signed-in");
}

/// A player of chapter 21, signed in, with the event of the day open.
void OpenOrdinary(Harness& game) {
    SignIn(game);
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
}

/// The schedule in force, changed as the picture needs: the same events, so their progress stays.
void ChangeSchedule(Harness& game, const std::function<void(BossEventScheduleConfig&)>& change) {
    auto& config = game.Resolve<IBossEventConfig>();
    BossEventScheduleConfig schedule = config.Config();
    change(schedule);
    config.OverrideConfig(std::make_shared<const BossEventScheduleConfig>(std::move(schedule)));
    game.Wait(1);
}

/// The group's board in a league, made-up players filling it up to a number of rows.
void OpenBoard(Harness& game, int league, int entries) {
    SignIn(game);
    game.Resolve<IBossEventFeaturePersistence>().CurrentLeague().Set(league);
    OpenBossEventBoard(game, entries);
}

/// In a group of 30 the last six places are demoted: the list's line stands above place 25.
void ScrollToDemotion(Harness& game) {
    game.Resolve<BossEventLeaderboardPanelView>().List->ScrollToItemAtIndex(22);
    game.Wait(1);
}

/// Between the opening and the board's answer.
void OpenBoardLoading(Harness& game) {
    OpenBoard(game, 1, 10);
    game.Resolve<BossEventLeaderboardPanelView>().SetIsLoading(true);
}

/// Made-up players may not fill the groups that the service makes to its minimum: the schedule asks for more.
void OpenBoardTooSmall(Harness& game) {
    SignIn(game);
    ChangeSchedule(game, [](BossEventScheduleConfig& schedule) { schedule.MinParticipantsForPromotion = 20; });
    OpenBossEventBoard(game);
}

/// The highest league of a schedule of two, whose groups only demote.
void OpenBoardTopLeague(Harness& game) {
    SignIn(game);
    ChangeSchedule(game, [](BossEventScheduleConfig& schedule) { schedule.MaxLeagueValue = 2; });
    game.Resolve<IBossEventFeaturePersistence>().CurrentLeague().Set(2);
    OpenBossEventBoard(game, 30);
    ScrollToDemotion(game);
}

/// While the player's group is asked for.
void OpenLoading(Harness& game) {
    OpenOrdinary(game);
    game.Resolve<BossEventPanelView>().SetState(BossEventPanelState::Loading);
}

/// The event has ended and was settled, and the next one starts tomorrow: the panel shows the finished one.
void OpenFinished(Harness& game) {
    OpenOrdinary(game);
    const std::int64_t now = game.Resolve<IServerTimeProvider>().LastReceivedTime().Value().UtcTicks();
    const std::string id = game.Resolve<IBossEventFeatureModel>().CurrentId().Value();
    ChangeSchedule(game, [&](BossEventScheduleConfig& schedule) {
        for (BossEventSettings& event : schedule.Events) {
            if (event.Id == id) {
                event.EndTimeTicks = now - 1;
            } else if (event.StartTimeTicks >= now) {
                const std::int64_t length = event.EndTimeTicks - event.StartTimeTicks;
                event.StartTimeTicks = now + TimeSpan::FromDays(1).Ticks();
                event.EndTimeTicks = event.StartTimeTicks + length;
            }
        }
    });
    RunScript(game, "until rankingButton \n tap continueButton \n until leaderboardButton \n wait 1");
}

/// The finished event's board: it says that the event is over rather than count down to the next.
void OpenFinishedBoard(Harness& game) {
    OpenFinished(game);
    RunScript(game, "tap leaderboardButton \n until leagueButton \n wait 1");
}

/// Without a schedule in force there is no event.
void OpenNoEvent(Harness& game) {
    SignIn(game);
    RunScript(game, "schedule bossDungeon off \n wait 1");
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
}

/// No ticket left and both gem runs bought: the play button waits for the refill.
void OpenCooldown(Harness& game) {
    OpenOrdinary(game);
    RunScript(game, "currency BossEventTicket 0");
    game.Resolve<IBossEventFeaturePersistence>().TicketsBoughtWithGems().Set(2);
    game.Wait(1);
}

void OpenLeaderboard(Harness& game) {
    OpenBoard(game, 1, 10);
}

/// The details of the offer on the panel's bubble, with the event's banner.
void OpenOffer(Harness& game) {
    OpenOrdinary(game);
    RunScript(game, "tap offerBubble \n until buyOfferButton \n wait 1");
}

void OpenLeagues(Harness& game, int league) {
    SignIn(game);
    game.Resolve<IBossEventFeaturePersistence>().CurrentLeague().Set(league);
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
    RunScript(game, "tap leagueBubble \n wait 1");
}

/// The result of a settled event, as the settling hands it over.
void OpenResult(Harness& game, int rank, int league, std::int64_t gems) {
    OpenOrdinary(game);
    BossEventRewardPanelData data;
    data.Savegame.Id = game.Resolve<IBossEventFeatureModel>().CurrentId().Value();
    data.Savegame.LeagueOnStart = league;
    data.PlayerRank = rank;
    data.MaxRank = 30;
    if (gems > 0)
        data.Rewards = {{.Id = 29, .Amount = gems}, {.Id = 0, .Amount = gems * 40}};
    data.LeagueTransitionResult = game.Resolve<IBossEventFeatureModel>().GetLeagueTransitionResult(league, 30);
    game.Resolve<BossEventRewardPanelPresenter>().Show(data);
    game.Wait(2);
}

const Registered<PanelPicture> Ordinary({"boss_event/ordinary", OpenOrdinary});
const Registered<PanelPicture> NoEvent({"boss_event/no_event", OpenNoEvent});
const Registered<PanelPicture> Cooldown({"boss_event/cooldown", OpenCooldown});
const Registered<PanelPicture> Loading({"boss_event/loading", OpenLoading});
const Registered<PanelPicture> Finished({"boss_event/finished", OpenFinished});
const Registered<PanelPicture> Leaderboard({"boss_event/leaderboard", OpenLeaderboard});
const Registered<PanelPicture> LeaderboardFinished({"boss_event/leaderboard_finished", OpenFinishedBoard});
const Registered<PanelPicture> LeaderboardEmpty({"boss_event/leaderboard_empty", OpenBoardLoading});
const Registered<PanelPicture> Leaderboard30({"boss_event/leaderboard_30",
                                              [](Harness& game) { OpenBoard(game, 2, 30); }});
const Registered<PanelPicture> Leaderboard30Demotion({"boss_event/leaderboard_30_demotion", [](Harness& game) {
                                                          OpenBoard(game, 2, 30);
                                                          ScrollToDemotion(game);
                                                      }});
const Registered<PanelPicture> Leaderboard100({"boss_event/leaderboard_100",
                                               [](Harness& game) { OpenBoard(game, 2, 100); }});
const Registered<PanelPicture> LeaderboardTooSmall({"boss_event/leaderboard_too_small", OpenBoardTooSmall});
const Registered<PanelPicture> LeaderboardTopLeague({"boss_event/leaderboard_top_league", OpenBoardTopLeague});
const Registered<PanelPicture> Offer({"boss_event/offer", OpenOffer});
const Registered<PanelPicture> Leagues({"boss_event/leagues", [](Harness& game) { OpenLeagues(game, 1); }});
const Registered<PanelPicture> LeaguesClimbed({"boss_event/leagues_climbed",
                                               [](Harness& game) { OpenLeagues(game, 3); }});
const Registered<PanelPicture> Promoted({"boss_event/result_promoted",
                                         [](Harness& game) { OpenResult(game, 2, 2, 150); }});
const Registered<PanelPicture> Demoted({"boss_event/result_demoted",
                                        [](Harness& game) { OpenResult(game, 28, 3, 30); }});
const Registered<PanelPicture> Unchanged({"boss_event/result_unchanged",
                                          [](Harness& game) { OpenResult(game, 14, 2, 45); }});
const Registered<PanelPicture> Rewardless({"boss_event/result_rewardless",
                                           [](Harness& game) { OpenResult(game, 14, 1, 0); }});

} // namespace
} // namespace brackwold
