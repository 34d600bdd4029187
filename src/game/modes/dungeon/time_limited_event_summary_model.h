#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/modes/dungeon/i_time_limited_event_summary_model.h"

namespace brackwold {

class IAuthenticationService;
class IEnvironmentProvider;
class ILeaderboardModel;
class ILogger;
class INetworkConnectionProvider;
class IProgressPersistence;
class ISocialModel;
class ITimeLimitedEventPersistence;

/// Prepares, from the ended event's board, the summary of an event in which the player claimed a medal. Without a
/// connection, a sign-in or the player's row on the board it stays due, and is tried again later.
class TimeLimitedEventSummaryModel final : public ITimeLimitedEventSummaryModel,
                                           public ICheatTimeLimitedEventSummaryModel,
                                           public IInitializable,
                                           public TaskOwner {
public:
    void Initialize() override;

    int Participants() const override { return _participants; }
    int RewardTier() const override { return _rewardTier; }
    int BetterThan() const override { return _betterThan; }
    int Position() const override { return _position; }
    const ReactiveProperty<bool>& SummaryAvailable() const override { return _summaryAvailable; }
    void SetSummaryViewed() override;
    int EventId() const override { return _eventId; }
    void ShowSummaryFor(int eventId) override { PrepareSummary(eventId).Forget(); }

    /// The share of the others that a position beats, halves rounded to even.
    static int BetterThanPercent(int participants, int position);

private:
    Task<> PrepareSummary(int eventId);

    IDisposer& _disposer = Inject();
    const IEnvironmentProvider& _environment = Inject();
    INetworkConnectionProvider& _network = Inject();
    IAuthenticationService& _authentication = Inject();
    ILeaderboardModel& _leaderboards = Inject();
    IProgressPersistence& _progress = Inject();
    ISocialModel& _social = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    ILogger& _logger = Inject();
    TransientDisposer _watch{_disposer};
    ReactiveProperty<bool> _summaryAvailable;
    int _eventId = 0;
    int _rewardTier = 0;
    int _participants = 0;
    int _position = 0;
    int _betterThan = 0;
};

} // namespace brackwold
