#pragma once

#include "base/frame/timing.h"
#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Counts a duration down on one kind of time.
///
/// A countdown on scaled time, the run's, publishes its seconds left and its progress at each record: bars show it
/// as it moves, and what it times on the field ends in the order of the records. A countdown on real or unscaled time
/// is a clock's, or times something that nobody sees: it publishes only as the whole seconds left change (rounded as
/// the formatter rounds them), and at a start, a cancel and its end, which stays exact. It sleeps in between, so that
/// an idle screen with many of them costs nothing a frame, neither the timers nor their listeners. Its values read
/// between two publications are those of the last one: the same whole second as the exact value. One that a bar
/// shows asks to publish at each record.
class ICountdownTimer {
public:
    virtual ~ICountdownTimer() = default;

    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    /// The part that has passed, from 0 to 1.
    virtual const ReactiveProperty<float>& TimerProgress() const = 0;
    virtual const ReactiveProperty<bool>& IsRunning() const = 0;
    virtual Observable<Unit> OnExpire() const = 0;

    /// A paused timer still counts as running, and stays paused through a restart.
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;

    /// A duration of zero or less expires inside this call.
    virtual void StartFromNow(double seconds) = 0;
    /// Stops without expiring.
    virtual void Cancel() = 0;

    /// From now on the seconds left and the progress are published at each record, as on scaled time.
    virtual void PublishEveryRecord() = 0;
};

/// `ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);`
using ICountdownTimerFactory = IFactory<ICountdownTimer&, TimeType, IDisposer&>;

} // namespace brackwold
