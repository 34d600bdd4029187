#pragma once

#include "base/tween/curve.h"
#include "base/tween/tween.h"

#include <optional>
#include <vector>

namespace brackwold {

/// What the Tween handle sets on a timeline.
struct TimelineSettings {
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::Linear;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EasingCurve;
    float TimeScale = 1;
    bool IsUnscaled = false;
    bool IsKept = false;
    bool IsPaused = false;
    std::optional<Handle<const Tracked>> Link;
    Tween::Callback OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;
};

/// What stands behind a Tween: a playhead with its delay, loops and callbacks. Subclasses show one loop.
class Timeline : public Tracked {
public:
    virtual ~Timeline();

    /// Moves the playhead, in seconds since the start of the delay. Below zero is before the tween has done anything.
    void Seek(double time, bool withCallbacks);
    void Rewind();
    void Complete(bool withCallbacks);
    virtual void Kill();

    /// Calls back once, when the timeline next completes, or when the runner clears it away.
    void AddWaiter(Tween::Callback waiter) { _waiters.push_back(std::move(waiter)); }
    void ReleaseWaiters();

    /// Keeps an entry in somebody's list of things to end, to take it out again when the timeline goes.
    void Hold(Disposable registration) { _registrations.push_back(std::move(registration)); }

    /// Killed, or bereft of its link.
    bool IsDead() const { return _isKilled || (Settings.Link && !*Settings.Link); }
    bool IsComplete() const { return _isComplete; }
    bool IsPlaying() const { return !IsDead() && !_isComplete && !Settings.IsPaused; }
    double Time() const { return std::max(_time, 0.0); }

    /// Infinite if it loops for ever.
    double EndTime() const;

    TimelineSettings Settings;

    /// Driven by a sequence, and not by the runner.
    bool IsNested = false;

protected:
    static constexpr double BeforeStart = -1;

    /// Shows a fraction of one loop's time, and the share of the way that it comes to after easing.
    virtual void Show(float fraction, float eased, bool withCallbacks) = 0;

    /// Puts back what was there before the first Show.
    virtual void Undo() = 0;

    /// Changes whenever a callback has sent the playhead elsewhere, so that the move which called it can give up.
    int Revision() const { return _revision; }
    bool WasInterrupted(int revision) const { return IsDead() || _revision != revision; }

    double _loopSeconds = 0;

private:
    void ShowLoop(int loop, double fraction, bool withCallbacks);
    bool CrossLoops(int loop, bool withCallbacks);
    void Finish(bool withCallbacks);
    void Call(Tween::Callback& callback);

    std::vector<Tween::Callback> _waiters;
    std::vector<Disposable> _registrations;
    double _time = BeforeStart;
    int _loop = 0;
    int _revision = 0;
    bool _hasStarted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

} // namespace brackwold
