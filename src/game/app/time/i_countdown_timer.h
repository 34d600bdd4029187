#pragma once

#include "base/frame/timing.h"
#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Counts a duration down on one kind of time.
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

    /// From now on the seconds left and the progress are published only as the whole seconds left change, and at a
    /// start, a cancel and the end, which stays exact. For a countdown that only a clock shows: the timer then sleeps
    /// between seconds, so that a catalogue of many offers costs nothing a frame, neither the timers nor their
    /// listeners.
    virtual void PublishWholeSecondsOnly() = 0;
};

/// `ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);`
using ICountdownTimerFactory = IFactory<ICountdownTimer&, TimeType, IDisposer&>;

} // namespace brackwold
