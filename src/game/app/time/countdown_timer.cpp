#include "game/app/time/countdown_timer.h"

#include "game/app/time/i_time_provider.h"
#include "game/app/time/whole_seconds.h"

namespace brackwold {

CountdownTimer::CountdownTimer(TimeType timeType, IDisposer& disposer) : _timeType(timeType) {
    disposer.OnDisposal([this] {
        _ticking.Clear();
        _secondsLeft.Dispose();
        _progress.Dispose();
        _isRunning.Dispose();
        _expired.OnCompleted();
    });
}

void CountdownTimer::StartFromNow(double seconds) {
    _duration = seconds;
    _elapsed = 0;
    // Only a running timer hears the frames, so that a shop full of offers that wait costs nothing a frame.
    if (!_ticking.IsActive()) {
        _ticking.Set(_time.OnUpdate().Changes().Subscribe([this](const TimeData& time) {
            if (!_isPaused)
                Advance(time.GetDeltaTime(_timeType));
        }));
    }
    _isRunning.Set(true);
    Advance(0);
}

void CountdownTimer::Cancel() {
    _ticking.Clear();
    _isRunning.Set(false);
    _duration = 0;
    _elapsed = 0;
    ShowProgress();
}

void CountdownTimer::Advance(double seconds) {
    const bool expires = _elapsed + seconds >= _duration;
    _elapsed = expires ? _duration : _elapsed + seconds;
    // Started with no advance, the value is always shown.
    if (!_wholeSecondsOnly || expires || seconds == 0 ||
        WholeSeconds(_duration - _elapsed) != WholeSeconds(_secondsLeft.Value()))
        ShowProgress();
    if (expires) {
        // Before anyone hears of it, as a listener may start the timer again.
        _ticking.Clear();
        _isRunning.Set(false);
        _expired.OnNext();
    }
}

void CountdownTimer::ShowProgress() {
    _secondsLeft.Set(_duration - _elapsed);
    _progress.Set(_duration == 0 ? 0 : static_cast<float>(_elapsed / _duration));
}

} // namespace brackwold
