/*
 * Waits until the player is online and signed in, then collects the result of the previous event
 * for the summary. A change of the event id starts the work, while the saved SummaryShown flag
 * tells whether a summary is due. PrepareSummary gathers medals, place and number of participants,
 * and publishes them together only when all are known. SetSummaryViewed ends the cycle by saving
 * the flag.
 */
#include "game/modes/dungeon/time_limited_event_summary_model.h"

#include "base/math/scalar.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/leaderboards/i_leaderboard_model.h"
#include "game/online/social/i_social_model.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

int TimeLimitedEventSummaryModel::BetterThanPercent(int participants, int position) {
    // A lone participant has nobody to beat, and the division below would be by zero.
    if (participants <= 1)
        return 100;
    // The player does not count among the others: of five participants, place 1 beats 100 percent,
    // place 2 beats 75 and place 5 none. Of nine, place 8 gives 12.5, which becomes 12.
    const float share = static_cast<float>(participants - position) / static_cast<float>(participants - 1) * 100.0f;
    return RoundToInt(share);
}

void TimeLimitedEventSummaryModel::Initialize() {
    CombineLatest([](bool connected, bool signedIn) { return connected && signedIn; }, _network.IsConnected(),
                  _authentication.IsAuthenticated())
        .Subscribe([this](bool online) {
            // Runs on each change of the connection or the sign-in, so the watch never doubles. A
            // preparation already under way is not stopped by it, as its waits hang on _disposer.
            _watch.Clear();
            if (!online)
                return;
            _persistence.EventID()
                .Filter([this](int) { return !_persistence.SummaryShown(); })
                .Subscribe([this](int) { PrepareSummary(_persistence.PreviousEventId()).Forget(); })
                .AddTo(_watch);
        })
        .AddTo(_disposer);
}

Task<> TimeLimitedEventSummaryModel::PrepareSummary(int eventId) {
    const int claimed = _persistence.EventsRewardsCollected().GetValueOrDefault(eventId);
    // An event without a medal gets no summary.
    if (claimed < 1)
        co_return;
    // A score made while signed out is not on the board yet. It goes with the player's social document, which the
    // sign-in that starts this brings a little later.
    if (const BestScore* best = _progress.GetBestScores(GameMode::Dungeon).Find(eventId); best && !best->IsSynced) {
        // The scores are sent only once the social data is initialised, and the board is read
        // after that, so that it can contain the late score.
        co_await FirstValue(_social.Data().Filter([](const auto& data) { return data->IsInitialized; }),
                            _disposer.Token());
        co_await _leaderboards.SyncLeaderBoardScores(false);
    }
    const std::vector<ChapterLeaderboardDTO> board =
        co_await _leaderboards.RetrieveLeaderboard(eventId, GameMode::Dungeon, _disposer.Token(), true);
    const int participants =
        co_await _leaderboards.RetrieveLeaderboardTotalParticipants(eventId, GameMode::Dungeon, _disposer.Token());
    // A row without a place is the model's stand-in for a board it could not read, not a row of the board.
    const auto own =
        std::ranges::find_if(board, [](const ChapterLeaderboardDTO& row) { return row.IsOwner && row.Position > 0; });
    if (own == board.end()) {
        if (!_environment.IsDebugBuild())
            _logger.Write(LogType::Error, "Not found user on leaderboard to display summary for event",
                          fmt::format("Event Id: {}", eventId));
        // Leaves SummaryShown untouched, so the summary remains due.
        co_return;
    }
    _eventId = eventId;
    // Tiers count from zero: three claimed medals give tier 2.
    _rewardTier = claimed - 1;
    _participants = participants;
    _betterThan = BetterThanPercent(participants, own->Position);
    _position = own->Position;
    // Set last, so that whoever reacts to it reads the values of this event.
    _summaryAvailable.Set(true);
}

void TimeLimitedEventSummaryModel::SetSummaryViewed() {
    _summaryAvailable.Set(false);
    _persistence.SetSummaryShown(true);
}

} // namespace brackwold
