#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/time/date_time_offset.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"

#include <optional>

namespace brackwold {

class ICurrenciesPersistence;
class IBackendModel;
class IEnvironmentProvider;
class IProgressPersistence;
class IServerTimeProvider;
class ITimeLimitedEventPersistence;
struct FeatureUnlockConfig;
struct TimeLimitedEventDto;

/// Decides from the server's record of the event and the last server time whether the league event runs, sets up
/// each new event, and has the medals still affordable claimed when one ends. It keeps no state of its own.
///
/// The state is re-evaluated only when a server time arrives; between two, SecondsLeft counts down in real time to the
/// end (or, before the event, to its start).
class TimeLimitedEventModel final : public ITimeLimitedEventModel, public IInitializable {
public:
    TimeLimitedEventModel();

    void Initialize() override;

    brackwold::EventId EventId() const override { return EventId::Dungeon; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override;
    const ReactiveProperty<double>& SecondsLeft() const override { return _countdown.SecondsLeft(); }
    int UnlockChapter() const override { return _unlockChapter; }
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return _isFinishedOrCantPlay; }
    brackwold::GameMode GameMode() const override { return GameMode::Dungeon; }

    const ReactiveProperty<int>& RewardsClaimed() const override;
    Observable<Unit> AutoCollectRewardsTrigger() const override { return _autoCollect; }
    int EventID() const override;
    std::int64_t PlayTicketCost() const override;
    std::int64_t PlayGemsCost() const override;
    const ReactiveProperty<bool>& IsEnabled() const override;
    const ReactiveProperty<int>& CurrentLeague() const override;
    const ReactiveProperty<LeagueTier>& CurrentTier() const override { return _currentTier; }
    const ReactiveProperty<bool>& HasReachedMaxTier() const override { return _hasReachedMaxTier; }
    DateTimeOffset StartDateUtc() const override;
    DateTimeOffset EndDateUtc() const override;

private:
    void OnDtoReceived(const TimeLimitedEventDto& dto);
    void UpdateEventState();
    void AutoCollectRewards();
    DateTimeOffset Now() const;
    /// A record whose dates are unset is none.
    static bool IsDtoValid(const TimeLimitedEventDto& dto);
    /// Strictly after the end: at the end itself the event is over but not yet collected.
    bool IsEventFinished() const;
    bool EventIsActive() const;
    bool StartDateIsFuture() const;

    IDisposer& _disposer = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    IBackendModel& _backend = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IProgressPersistence& _progress = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _countdown = _timers.Create(TimeType::Real, _disposer);
    const FeatureUnlockConfig& _unlocks = Inject();
    int _unlockChapter;
    Subject<Unit> _autoCollect;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _hasReachedMaxTier;
    ReactiveProperty<bool> _isFinishedOrCantPlay;
    ReactiveProperty<LeagueTier> _currentTier;
};

} // namespace brackwold
