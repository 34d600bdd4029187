#pragma once

#include "game/app/resets/reset_watch.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class ITimeProvider;

/// Follows the device's clock. A day is announced once, also if the clock is set back and forth. At each record it
/// only compares the local date and the hour that the time provider keeps for everyone; the time to the next period is
/// a clock's countdown, counted again at each new date or hour, so that a change of zone shows within the hour.
class DeviceResetWatch final : public ResetWatch {
public:
    explicit DeviceResetWatch(ResetPeriod period);

    void Start() override;
    const ReactiveProperty<double>& SecondsToReset() const override { return _countdown.SecondsLeft(); }

private:
    DateTimeOffset Now() const override;
    void Check();

    IDisposer& _disposer = Inject();
    ITimeProvider& _time = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _countdown = _timers.Create(TimeType::Real, _disposer);
    DateOnly _lastDate = LocalDateOf(Now());
    /// The time provider's local date and hour when the countdown was last counted.
    DateTimeOffset _countedDate;
    DateTimeOffset _countedHour;
};

} // namespace brackwold
