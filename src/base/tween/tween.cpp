/*
 * Gives callers a light handle to timelines that the runner owns. Factories build a timeline and
 * add it to the runner, and nearly every setter goes through With, which does nothing on a dead or
 * empty handle and returns a copy for chaining. Sequences take the timelines behind other handles,
 * which the runner still owns but no longer drives. Waiting rests on the timeline's waiters, which
 * are released on completion or when the runner clears away the dead.
 */
#include "base/tween/tween.h"

#include "base/lifetime/disposer.h"
#include "base/tween/property_timeline.h"
#include "base/tween/sequence_timeline.h"
#include "base/tween/tween_runner.h"

#include <stdexcept>

namespace brackwold {

namespace {

// Killing the tween also ends the inner task normally, so the token is checked afterwards to tell
// a cancelled wait from a finished one.
Task<> AwaitEnd(Task<> end, CancellationToken token) {
    co_await end;
    token.ThrowIfCancellationRequested();
}

} // namespace

Tween::Tween(std::unique_ptr<Timeline> timeline) : _timeline(TweenRunner::Current().Add(std::move(timeline))) {}

Timeline* Tween::Live() const {
    return _timeline && !_timeline->IsDead() ? _timeline.Get() : nullptr;
}

// Checks the kind only while the tween is alive: a wrong call on a dead or empty handle is ignored
// and does not throw.
template <typename Kind, typename Change>
Tween Tween::With(Change change) const {
    // The change may run a callback that overwrites the handle on which it was called.
    const Tween self = *this;
    if (Timeline* timeline = Live()) {
        auto* const ofKind = dynamic_cast<Kind*>(timeline);
        if (!ofKind)
            throw std::logic_error("Only a sequence takes parts, and only other tweens have a start and a goal");
        change(*ofKind);
    }
    return self;
}

Tween Tween::To(TweenProperty property, TweenValue to, float seconds) {
    return Tween(std::make_unique<PropertyTimeline>(std::move(property), to, seconds));
}

// A relative goal of 0 keeps the straight part at the start value, so the detour makes all of the
// movement and the property ends where it began.
Tween Tween::PunchBy(TweenProperty property, TweenValue amount, float seconds, Punch punch) {
    auto detour = PunchDetour(amount, seconds, punch);
    return Tween(std::make_unique<PropertyTimeline>(std::move(property), 0, seconds, std::move(detour))).SetRelative();
}

Tween Tween::ShakeBy(TweenProperty property, float strength, float seconds, Shake shake) {
    // The seed is drawn once, here, so the jolts are the same in every loop and after a restart.
    auto detour = ShakeDetour(strength, seconds, shake, TweenRunner::Current().NextSeed());
    return Tween(std::make_unique<PropertyTimeline>(std::move(property), 0, seconds, std::move(detour))).SetRelative();
}

Tween Tween::JumpTo(TweenProperty position, Vec2 to, float height, int jumps, float seconds) {
    return Tween(std::make_unique<PropertyTimeline>(std::move(position), to, seconds, JumpDetour(height, jumps)));
}

// A sequence holding nothing but an interval. The callback sits in OnStepComplete because
// OnComplete would run even when the tween is completed with callbacks turned off.
Tween Tween::DelayedCall(float seconds, Callback callback) {
    return Sequence().AppendInterval(seconds).OnStepComplete(std::move(callback));
}

Tween Tween::Sequence() {
    return Tween(std::make_unique<SequenceTimeline>());
}

Tween Tween::Append(Tween tween) const {
    return With<SequenceTimeline>([&](SequenceTimeline& sequence) {
        // A child that has already ended is left out, and the sequence grows no longer for it.
        if (Timeline* child = tween.Live())
            sequence.Append(*child);
    });
}

Tween Tween::Join(Tween tween) const {
    return With<SequenceTimeline>([&](SequenceTimeline& sequence) {
        if (Timeline* child = tween.Live())
            sequence.Join(*child);
    });
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    return With<SequenceTimeline>([&](SequenceTimeline& sequence) {
        if (Timeline* child = tween.Live())
            sequence.Insert(atSeconds, *child);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With<SequenceTimeline>([&](SequenceTimeline& sequence) { sequence.AppendInterval(seconds); });
}

// Checked before the call is made. Otherwise a dead sequence would leave the new tween to the
// runner, which would play it by itself and run the callback.
Tween Tween::AppendCallback(Callback callback) const {
    return IsActive() ? Append(DelayedCall(0, std::move(callback))) : *this;
}

Tween Tween::InsertCallback(float atSeconds, Callback callback) const {
    return IsActive() ? Insert(atSeconds, DelayedCall(0, std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Timeline& timeline) {
        timeline.Settings.Easing = ease;
        timeline.Settings.Overshoot = overshoot;
        // A curve takes precedence over the named ease when a loop is shown, so an earlier one has
        // to go for this ease to count.
        timeline.Settings.EasingCurve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](Timeline& timeline) { timeline.Settings.EasingCurve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    // Never negative, so that the position before the start always lies ahead of the delay's end
    // and Rewind undoes what was shown.
    return With([&](Timeline& timeline) { timeline.Settings.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        timeline.Settings.Loops = count;
        timeline.Settings.Looping = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](Timeline& timeline) { timeline.Settings.IsUnscaled = unscaled; });
}

Tween Tween::SetTimeScale(float scale) const {
    // At 0 the playhead stands still, though the tween still counts as playing. Negative scales
    // are raised to 0, so time does not run backwards.
    return With([&](Timeline& timeline) { timeline.Settings.TimeScale = std::max(scale, 0.0f); });
}

Tween Tween::From(TweenValue value) const {
    return With<PropertyTimeline>([&](PropertyTimeline& timeline) { timeline.StartFrom(value); });
}

Tween Tween::SetRelative() const {
    return With<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.MakeRelative(); });
}

// Measures the distance at once, so call it once, after From and SetRelative.
Tween Tween::SetSpeedBased() const {
    return With<PropertyTimeline>([](PropertyTimeline& timeline) { timeline.MakeSpeedBased(); });
}

Tween Tween::KeepAlive() const {
    return With([](Timeline& timeline) { timeline.Settings.IsKept = true; });
}

Tween Tween::SetLink(const Tracked& object) const {
    return With([&](Timeline& timeline) { timeline.Settings.Link = object; });
}

// The timeline holds the registration and disposes of it when destroyed, so a long-lived disposer
// does not gather entries for tweens that are gone.
Tween Tween::AddTo(IDisposer& disposer) const {
    return With([&](Timeline& timeline) {
        timeline.Hold(Disposable::Create([self = *this] { self.Kill(); }).AddTo(disposer));
    });
}

Tween Tween::KillOn(CancellationToken token) const {
    return With([&](Timeline& timeline) {
        if (token.CanBeCanceled())
            timeline.Hold(token.Register([self = *this] { self.Kill(); }));
    });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.Settings.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.Settings.OnUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.Settings.OnStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.Settings.OnComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Timeline& timeline) { timeline.Settings.OnKill = std::move(callback); });
}

Tween Tween::Play() const {
    return With([](Timeline& timeline) { timeline.Settings.IsPaused = false; });
}

Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.Settings.IsPaused = true; });
}

// Rewind pauses, so Play has to come second. The playhead is then before the start, which means
// that the delay is waited out and OnStart runs again.
Tween Tween::Restart() const {
    return Rewind().Play();
}

Tween Tween::Rewind() const {
    return With([](Timeline& timeline) {
        timeline.Settings.IsPaused = true;
        timeline.Rewind();
    });
}

void Tween::Complete(bool withCallbacks) const {
    With([&](Timeline& timeline) { timeline.Complete(withCallbacks); });
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    return IsActive() && _timeline->IsPlaying();
}

bool Tween::IsComplete() const {
    return IsActive() && _timeline->IsComplete();
}

// Infinite for a tween that loops for ever, and 0 once it has ended.
float Tween::Duration() const {
    return IsActive() ? static_cast<float>(_timeline->EndTime()) : 0;
}

float Tween::Elapsed() const {
    return IsActive() ? static_cast<float>(_timeline->Time()) : 0;
}

Task<> Tween::Wait(CancellationToken token) const {
    const TaskCompletionSource<> end;
    // A tween that is complete but kept alive would not release a new waiter until it is played
    // again or killed, so the wait ends at once.
    if (IsActive() && !IsComplete())
        _timeline->AddWaiter([end] { end.TrySetResult(); });
    else
        end.TrySetResult();
    // Comes after the waiter is added, so a kill through the token finds it in place.
    KillOn(token);
    return AwaitEnd(end.GetTask(), std::move(token));
}

void KillTweens(const Tracked& link) {
    // LinkedTo returns a list of its own, so an OnKill callback may start new tweens without
    // disturbing this loop.
    for (const Handle<Timeline>& timeline : TweenRunner::Current().LinkedTo(link))
        timeline->Kill();
}

void CompleteTweens(const Tracked& link) {
    for (const Handle<Timeline>& timeline : TweenRunner::Current().LinkedTo(link))
        timeline->Complete(true);
}

// Paused tweens, and those complete but kept, do not count.
bool IsTweening(const Tracked& link) {
    return std::ranges::any_of(TweenRunner::Current().LinkedTo(link), &Timeline::IsPlaying);
}

} // namespace brackwold
