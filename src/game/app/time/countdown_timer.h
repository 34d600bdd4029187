#pragma once

#include "game/app/time/i_countdown_timer.h"
#include "game/app/time/timer_schedule.h"

namespace brackwold {

/// A countdown that moves with the time provider's records. The schedule wakes it at each record while it shows
/// the exact time (on scaled time), and only at its next whole second and at its end when it shows whole seconds; it
/// then counts all the time since it last woke, so the end comes on the same record either way.
class CountdownTimer final : public ICountdownTimer, private TimerSchedule::Sleeper {
public:
    CountdownTimer(TimeType timeType, IDisposer& disposer);
    ~CountdownTimer() override;

    const ReactiveProperty<double>& SecondsLeft() const override { return _secondsLeft; }
    const ReactiveProperty<float>& TimerProgress() const override { return _progress; }
    const ReactiveProperty<bool>& IsRunning() const override { return _isRunning; }
    Observable<Unit> OnExpire() const override { return _expired; }
    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override;
    void StartFromNow(double seconds) override;
    void Cancel() override;
    void PublishEveryRecord() override;

private:
    void Wake() override;
    /// Counts the time since the timer last woke.
    void CatchUp();
    void Advance(double seconds);
    void ShowProgress();
    /// Books the next wake while the timer runs, unpaused.
    void Rebook();

    TimerSchedule& _schedule = Inject();
    TimeType _timeType;
    ReactiveProperty<double> _secondsLeft;
    ReactiveProperty<float> _progress;
    ReactiveProperty<bool> _isRunning;
    Subject<Unit> _expired;
    double _duration = 0;
    double _elapsed = 0;
    /// The schedule's time when the elapsed time was last counted.
    double _countedUntil = 0;
    bool _isPaused = false;
    /// A clock's countdown, on real or unscaled time: it wakes at its whole seconds and its end.
    bool _wholeSecondsOnly;
    bool _hasEnded = false;
};

} // namespace brackwold
