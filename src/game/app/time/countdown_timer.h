#pragma once

#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class ITimeProvider;

/// A countdown that moves with each of the time provider's records.
class CountdownTimer final : public ICountdownTimer {
public:
    CountdownTimer(TimeType timeType, IDisposer& disposer);

    const ReactiveProperty<double>& SecondsLeft() const override { return _secondsLeft; }
    const ReactiveProperty<float>& TimerProgress() const override { return _progress; }
    const ReactiveProperty<bool>& IsRunning() const override { return _isRunning; }
    Observable<Unit> OnExpire() const override { return _expired; }
    bool IsPaused() const override { return _isPaused; }
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }
    void StartFromNow(double seconds) override;
    void Cancel() override;
    void PublishWholeSecondsOnly() override { _wholeSecondsOnly = true; }

private:
    void Advance(double seconds);
    void ShowProgress();

    ITimeProvider& _time = Inject();
    TimeType _timeType;
    SerialDisposable _ticking;
    ReactiveProperty<double> _secondsLeft;
    ReactiveProperty<float> _progress;
    ReactiveProperty<bool> _isRunning;
    Subject<Unit> _expired;
    double _duration = 0;
    double _elapsed = 0;
    bool _isPaused = false;
    bool _wholeSecondsOnly = false;
};

} // namespace brackwold
