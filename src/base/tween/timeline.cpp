/*
 * Turns a playhead position into a loop number and a fraction of that loop, and has the subclass
 * show it. Seek is the one way to move: Rewind and Complete go through it too. Each Seek takes a
 * new revision, and after running callbacks it compares revisions and stops if one of them moved
 * the playhead or killed the timeline.
 */
#include "base/tween/timeline.h"

#include "base/log/log.h"

#include <limits>

namespace brackwold {

namespace {

/// Frame times are floats, so sixty sixtieths fall a little short of a second. That must not cost a frame.
constexpr double Tolerance = 1e-6;

} // namespace

Timeline::~Timeline() {
    Expire();
    for (const Disposable& registration : _registrations)
        registration.Dispose();
}

double Timeline::EndTime() const {
    if (Settings.Loops < 0 && _loopSeconds > 0)
        return std::numeric_limits<double>::infinity();
    return Settings.Delay + _loopSeconds * std::max(Settings.Loops, 1);
}

void Timeline::Seek(double time, bool withCallbacks) {
    const bool reachesEnd = time >= 0 && time + Tolerance >= EndTime();
    if (IsDead() || (reachesEnd && _isComplete))
        return;
    const int revision = ++_revision;
    _time = reachesEnd ? EndTime() : time;
    _isComplete = false;
    if (_time < Settings.Delay) {
        _loop = 0;
        if (std::exchange(_hasStarted, false))
            Undo();
        return;
    }
    if (!std::exchange(_hasStarted, true) && withCallbacks)
        Call(Settings.OnStart);
    if (WasInterrupted(revision))
        return;

    // With loops of 2 seconds and no delay, 5 seconds gives 2.5: loop 2, half way. At the end of
    // three loops it gives 3, less one, so loop 2 is shown at fraction 1 and not loop 3 at 0.
    // Loops of no length never reach the division, as any time past the delay is their end.
    const double loops = reachesEnd ? std::max(Settings.Loops, 1) : (_time - Settings.Delay) / _loopSeconds;
    const int loop = FloorToInt(loops) - reachesEnd;
    if (!CrossLoops(loop, withCallbacks))
        return;
    ShowLoop(loop, loops - loop, withCallbacks);
    if (!WasInterrupted(revision))
        Call(Settings.OnUpdate);
    if (reachesEnd && withCallbacks && !WasInterrupted(revision))
        Call(Settings.OnStepComplete);
    if (reachesEnd && !WasInterrupted(revision))
        Finish(withCallbacks);
}

// Shows the end of each loop that a long step passes over, so none loses its final values or its
// OnStepComplete. Returns false if a callback interrupted the move.
bool Timeline::CrossLoops(int loop, bool withCallbacks) {
    const int revision = _revision;
    _loop = std::min(_loop, loop);
    while (_loop < loop) {
        ShowLoop(_loop, 1, withCallbacks);
        if (withCallbacks && !WasInterrupted(revision))
            Call(Settings.OnStepComplete);
        if (WasInterrupted(revision))
            return false;
        if (Settings.Looping == LoopType::Restart)
            Undo();
        ++_loop;
    }
    return true;
}

void Timeline::ShowLoop(int loop, double fraction, bool withCallbacks) {
    const bool isBackwards = Settings.Looping == LoopType::Yoyo && loop % 2 == 1;
    const auto way = static_cast<float>(isBackwards ? 1 - fraction : fraction);
    const float eased = Settings.EasingCurve ? Settings.EasingCurve->EvaluateFraction(way)
                                             : Eased(Settings.Easing, way, Settings.Overshoot);
    try {
        Show(way, eased, withCallbacks);
    } catch (...) {
        LogException("Tween");
        Kill();
    }
}

void Timeline::Finish(bool withCallbacks) {
    const int revision = _revision;
    _isComplete = true;
    if (withCallbacks || !IsNested)
        Call(Settings.OnComplete);
    // A changed revision means OnComplete has moved the playhead, for instance by restarting, so
    // the tween must live on.
    if (!Settings.IsKept && !IsNested && _revision == revision)
        Kill();
    ReleaseWaiters();
}

void Timeline::Rewind() {
    Seek(BeforeStart, false);
}

void Timeline::Complete(bool withCallbacks) {
    // An endless end time cannot be sought, so the count is made finite first. In loop 2, Restart
    // gives 3 loops, while Yoyo gives 4 to include the way back.
    if (Settings.Loops < 0)
        Settings.Loops = _loop + 1 + (Settings.Looping == LoopType::Yoyo && _loop % 2 == 0);
    Seek(EndTime(), withCallbacks);
}

void Timeline::Kill() {
    // OnKill runs once at most, and not at all if the link has already gone.
    const bool wasDead = IsDead();
    _isKilled = true;
    if (!wasDead)
        Call(Settings.OnKill);
}

void Timeline::Call(Tween::Callback& callback) {
    if (!callback)
        return;
    // Held here while it runs, since it may replace itself.
    Tween::Callback running = std::exchange(callback, nullptr);
    try {
        running();
    } catch (...) {
        LogException("Tween");
    }
    if (!callback)
        callback = std::move(running);
}

void Timeline::ReleaseWaiters() {
    for (Tween::Callback& waiter : std::exchange(_waiters, {}))
        Call(waiter);
}

} // namespace brackwold
