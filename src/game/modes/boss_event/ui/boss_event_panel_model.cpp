/*
 * Settles the previous boss event: finds the player's place on the group's board, moves the league
 * up or down, puts the earned rewards in the local inbox and announces the result for the rewards
 * panel. CollectRewards drives this and waits on TryGetLeaderboard, which fetches the board and
 * asks the player whether to try again after a failure. The collected mark in the persistence is
 * set once the event is settled or turns out to have nothing to settle; a refused retry leaves it
 * unset. The small getters read the boss event's own state through EventState.
 */
#include "game/modes/boss_event/ui/boss_event_panel_model.h"

#include "base/lifetime/disposable.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>

namespace brackwold {

// Searches the injected states on each call and throws if none is the boss event's, so callers use
// the reference without a check.
const IGamemodeEventState& BossEventPanelModel::EventState() const {
    const auto found = std::ranges::find_if(
        _eventStates, [](const IGamemodeEventState* state) { return state->GameMode() == GameMode::BossEvent; });
    if (found == _eventStates.end())
        throw std::logic_error("The boss event binds no event state");
    return **found;
}

const ReactiveProperty<double>& BossEventPanelModel::SecondsLeft() const {
    return EventState().SecondsLeft();
}
const ReactiveProperty<bool>& BossEventPanelModel::IsUnlocked() const {
    return EventState().IsUnlocked();
}
int BossEventPanelModel::UnlockChapter() const {
    return EventState().UnlockChapter();
}

Task<> BossEventPanelModel::CollectRewards() {
    // Before a downloaded schedule is in force no event can be looked up, and a finished one would be settled empty.
    if (_collectRewardsInProgress || !_config.HasSchedule())
        co_return;
    // A second call made during the waits below returns at once. The Finally lowers the flag on
    // each way out, exceptions included.
    _collectRewardsInProgress = true;
    const Finally done([this] { _collectRewardsInProgress = false; });

    const std::string eventId = _persistence.PreviousId();
    // An event that was not played is marked collected right away, with no request to the backend
    // and no panel.
    if (!_feature.GetPlayedEvent(eventId)) {
        _persistence.SetRewardsCollected(eventId);
        co_return;
    }
    const BossEventSavegame* found = _persistence.TryGetSavegame(eventId);
    if (!found)
        co_return;
    // Copied, because the pointer into the persistence may not stay valid over the wait for the
    // board.
    const BossEventSavegame record = *found;
    if (!co_await TryGetLeaderboard(record))
        co_return;

    const std::vector<LeaderboardEntry>& entries = *_feature.GetLeaderboard(eventId).Value();
    const std::string userId = _social.UserId();
    const auto own = std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    // The position on the board is the place: at position 4 the index is 4 and the rank 5; a
    // player not found gets index -1 and rank 0.
    const int index = own == entries.end() ? -1 : static_cast<int>(own - entries.begin());
    const int rank = index + 1;
    ItemList rewards;
    // A score of zero earns no rewards, yet its place still counts for promotion and demotion
    // below.
    if (own != entries.end() && own->Highscore != 0) {
        rewards =
            _feature.GetRewards(eventId).GetRewardsForLeague(record.LeagueOnStart).GetUnscaledRewardsForRank(rank);
        rewards = _rewards.ReplaceDTOs(rewards, ScalableMethod::GameRewards, true);
    }
    const BossLeagueTransitionResult transition =
        _feature.GetLeagueTransitionResult(record.LeagueOnStart, static_cast<int>(entries.size()));
    // A player missing from the board has no place: he keeps his league.
    if (rank >= 1) {
        if (transition.GetShouldPromote(rank))
            _feature.Promote();
        else if (transition.GetShouldDemote(rank))
            _feature.Demote();
    }
    // Nothing is awaited between the board's arrival and this mark, so the league change and the
    // mark are made in one go.
    _persistence.SetRewardsCollected(eventId);
    if (!rewards.empty()) {
        auto message = std::make_shared<LocalMessageData>();
        message->Items.emplace();
        for (const ItemDto& item : rewards)
            message->Items->push_back({.Id = item.Id, .Amount = item.Amount});
        message->MessageType = LocalMessageType::Default;
        message->Timestamp = LocalMessageData::TimestampFromTicks(_time.UtcNow().UtcTicks());
        message->Header = "local_inbox_boss_event_collect_header";
        message->Content = "local_inbox_boss_event_collect_header";
        message->Message = "local_inbox_boss_event_collect_body";
        _inbox.AddMessage(std::move(message));
    }
    ReactiveProperty<int>* counters[] = {&_persistence.Rank1ReachedCount(), &_persistence.Rank2ReachedCount(),
                                         &_persistence.Rank3ReachedCount()};
    // Index 1, the second place, raises Rank2ReachedCount; index -1 and places from the fourth
    // down raise none.
    if (index >= 0 && index < 3)
        counters[index]->Set(counters[index]->Value() + 1);
    // Sent even with no rewards or with rank 0, so a subscriber has to handle both.
    _onOpenRewardsPanel.OnNext({.Savegame = record,
                                .PlayerRank = rank,
                                .MaxRank = static_cast<int>(entries.size()),
                                .Rewards = rewards,
                                .LeagueTransitionResult = transition});
}

// Takes the savegame by value, as the coroutine needs it after each wait. True means the feature
// holds a refreshed board.
Task<bool> BossEventPanelModel::TryGetLeaderboard(BossEventSavegame record) {
    for (;;) {
        const BackendResult<GetBossEventLeaderboardResponse> result = co_await _blockers.BlockWhile(
            _feature.RefreshLeaderboardAsync(record.Id, record.LeagueOnStart, record.GroupId), true);
        if (result.Success())
            co_return true;
        // Asking again would not bring back a group that is gone or that the player is not in, so
        // the event is closed without rewards.
        if (result.ResultType == BackendResultType::BackendErrorCode &&
            (result.ErrorCode == static_cast<int>(BackendResponseCodes::BossDungeonGroupNotFound) ||
             result.ErrorCode == static_cast<int>(BackendResponseCodes::UserNotInInformedGroup))) {
            _persistence.SetRewardsCollected(record.Id);
            co_return false;
        }
        if (!co_await _messages.AskToRetry(_disposer.Token()))
            co_return false;
    }
}

} // namespace brackwold
