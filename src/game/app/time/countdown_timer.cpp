#include "game/app/time/countdown_timer.h"

#include "game/app/time/whole_seconds.h"

namespace brackwold {

namespace {

/// A timer that shows whole seconds wakes this much before its next second. The timer itself decides whether the
/// second has come; if not, it wakes again at the next record.
constexpr double WakeEarly = 1e-6;

} // namespace

CountdownTimer::CountdownTimer(TimeType timeType, IDisposer& disposer)
    : _timeType(timeType), _wholeSecondsOnly(timeType != TimeType::Scaled) {
    disposer.OnDisposal([this] {
        _hasEnded = true;
        _schedule.Drop(*this);
        _secondsLeft.Dispose();
        _progress.Dispose();
        _isRunning.Dispose();
        _expired.OnCompleted();
    });
}

CountdownTimer::~CountdownTimer() {
    if (IsBooked())
        _schedule.Drop(*this);
}

void CountdownTimer::StartFromNow(double seconds) {
    _duration = seconds;
    _elapsed = 0;
    _countedUntil = _schedule.Now(_timeType);
    _isRunning.Set(true);
    Advance(0);
    Rebook();
}

void CountdownTimer::Cancel() {
    _schedule.Drop(*this);
    _isRunning.Set(false);
    _duration = 0;
    _elapsed = 0;
    ShowProgress();
}

void CountdownTimer::SetIsPaused(bool isPaused) {
    if (isPaused == _isPaused)
        return;
    // What passed before the pause still counts; what passes during it does not.
    CatchUp();
    _isPaused = isPaused;
    _countedUntil = _schedule.Now(_timeType);
    Rebook();
}

void CountdownTimer::PublishEveryRecord() {
    _wholeSecondsOnly = false;
    Rebook();
}

void CountdownTimer::Wake() {
    CatchUp();
    Rebook();
}

void CountdownTimer::CatchUp() {
    const double now = _schedule.Now(_timeType);
    const double moved = now - _countedUntil;
    _countedUntil = now;
    if (_isRunning.Value() && !_isPaused && moved != 0)
        Advance(moved);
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
        _schedule.Drop(*this);
        _isRunning.Set(false);
        _expired.OnNext();
    }
}

void CountdownTimer::ShowProgress() {
    _secondsLeft.Set(_duration - _elapsed);
    _progress.Set(_duration == 0 ? 0 : static_cast<float>(_elapsed / _duration));
}

void CountdownTimer::Rebook() {
    if (_hasEnded || _isPaused || !_isRunning.Value()) {
        _schedule.Drop(*this);
        return;
    }
    double wait = 0;
    if (_wholeSecondsOnly) {
        // The second shown, rounded up as the formatter rounds it, drops once the milliseconds left round to the one
        // below it; the last one stays until the end.
        const double left = _duration - _elapsed;
        const double whole = WholeSeconds(left);
        wait = (whole >= 2 ? left - (whole - 1 + 0.0005) : left) - WakeEarly;
    }
    _schedule.Book(*this, _timeType, _countedUntil + wait);
}

} // namespace brackwold
