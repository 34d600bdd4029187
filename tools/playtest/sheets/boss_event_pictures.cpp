#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/modes/boss_event/ui/boss_event_result_panels.h"
#include "game/online/auth/i_authentication_service.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {
namespace {

/// A player of chapter 21, signed in, with the event of the day open.
void OpenOrdinary(Harness& game) {
    RunScript(game, "chapter 21");
    const auto& authentication = game.Resolve<IAuthenticationService>();
    game.WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
    game.Wait(3);
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
}

/// Without a schedule in force there is no event.
void OpenNoEvent(Harness& game) {
    RunScript(game, "chapter 21");
    const auto& authentication = game.Resolve<IAuthenticationService>();
    game.WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
    game.Wait(3);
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
    OpenOrdinary(game);
    RunScript(game, "tap leaderboardButton \n wait 2");
}

/// The details of the offer on the panel's bubble, with the event's banner.
void OpenOffer(Harness& game) {
    OpenOrdinary(game);
    RunScript(game, "tap offerBubble \n until buyOfferButton \n wait 1");
}

void OpenLeagues(Harness& game) {
    OpenOrdinary(game);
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
const Registered<PanelPicture> Leaderboard({"boss_event/leaderboard", OpenLeaderboard});
const Registered<PanelPicture> Offer({"boss_event/offer", OpenOffer});
const Registered<PanelPicture> Leagues({"boss_event/leagues", OpenLeagues});
const Registered<PanelPicture> Promoted({"boss_event/result_promoted",
                                         [](Harness& game) { OpenResult(game, 2, 2, 150); }});
const Registered<PanelPicture> Demoted({"boss_event/result_demoted",
                                        [](Harness& game) { OpenResult(game, 28, 3, 30); }});
const Registered<PanelPicture> Rewardless({"boss_event/result_rewardless",
                                           [](Harness& game) { OpenResult(game, 14, 1, 0); }});

} // namespace
} // namespace brackwold
