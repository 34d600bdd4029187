#pragma once

#include "base/lifetime/cancellation.h"
#include "base/lifetime/handle.h"
#include "base/tasks/task.h"
#include "base/tween/ease.h"
#include "base/tween/tween_value.h"

#include <functional>
#include <memory>

namespace brackwold {

class Curve;
class IDisposer;
class Timeline;

enum class LoopType { Restart, Yoyo };

struct Punch {
    /// Swings a second; there are at least two.
    int Vibrato = 10;

    /// How far it swings back past its start, from 0 (never) to 1 (as far as forwards).
    float Elasticity = 1;
};

struct Shake {
    /// Jolts a second; there are at least two.
    int Vibrato = 10;

    /// How many degrees each jolt may stray from straight back.
    float Randomness = 90;
    bool FadesOut = true;
};

/// A handle to an animation that plays by itself from the moment it is made, on game time and with Ease::OutQuad.
///
///     Tween::Value(0, gold, 1.0f, [this](int shown) { ShowGold(shown); }).SetEase(Ease::OutCubic).SetLink(*this);
///     co_await Tween::Sequence(*this).Append(TweenScale(icon, 1.2f, 0.1f)).AppendCallback([this] { Sparkle(); });
///
/// Copy it freely and drop it when you like. Once the tween has ended, and on an empty handle, every call does
/// nothing. Give whatever captures `this` an end: SetLink, AddTo or KillOn. See node_tweens.h for the everyday ones.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int Forever = -1;

    Tween() = default;

    /// Hands `set` the values between two numbers, vectors or colours. The type of its parameter decides, so a tween
    /// from 0 to 1 is smooth for a float and rounded for an int.
    template <typename Setter>
    static Tween Value(SetterValue<Setter> from, SetterValue<Setter> to, float seconds, Setter set) {
        return To({[from] { return from; }, std::move(set)}, to, seconds);
    }

    /// From whatever the property holds when the tween first starts: `Tween::To({getter, setter}, 1, 0.3f)`.
    static Tween To(TweenProperty property, TweenValue to, float seconds);

    /// Kicks the property by an amount and lets it swing back to where it was.
    static Tween PunchBy(TweenProperty property, TweenValue amount, float seconds, Punch punch = {});

    /// Jolts the property about where it was, by up to `strength`, and ends there.
    static Tween ShakeBy(TweenProperty property, float strength, float seconds, Shake shake = {});

    /// Carries a position to its goal in hops of the given height.
    static Tween JumpTo(TweenProperty position, Vec2 to, float height, int jumps, float seconds);

    static Tween DelayedCall(float seconds, Callback callback);

    /// An empty timeline, to be filled before the frame ends. What is put into it is driven by it alone, and ends with
    /// it.
    static Tween Sequence();
    static Tween Sequence(const Tracked& link) { return Sequence().SetLink(link); }

    /// Append starts when all before it has ended, Join together with the last thing appended, and Insert at a time.
    /// Set a tween's delay, loops and speed before adding it.
    Tween Append(Tween tween) const;
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float atSeconds, Callback callback) const;

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;

    /// Each way of a yo-yo counts as one loop. Inside a sequence, Forever counts as once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Plays on while the game is paused or slowed.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetTimeScale(float scale) const;

    /// Starts from this value, which is written at once.
    Tween From(TweenValue value) const;

    /// The goal is an amount to add to the start.
    Tween SetRelative() const;

    /// What was given as seconds is a speed in units a second, over the distance as it is now.
    Tween SetSpeedBased() const;

    /// Stays after completing, to be restarted, until it is killed.
    Tween KeepAlive() const;

    /// Dies with the object, silently. A tween has one link, by which KillTweens and CompleteTweens also find it.
    Tween SetLink(const Tracked& object) const;
    Tween AddTo(IDisposer& disposer) const;
    Tween KillOn(CancellationToken token) const;

    /// Each replaces the callback set before it. A callback may do anything, also to its own tween.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    Tween OnKill(Callback callback) const;

    Tween Play() const;
    Tween Pause() const;

    /// Goes back to the values that it first started from. Restart then plays, and Rewind pauses.
    Tween Restart() const;
    Tween Rewind() const;

    /// Jumps to the end, running the callbacks on the way unless told not to. OnComplete runs either way. A tween
    /// that loops for ever ends with its present loop.
    void Complete(bool withCallbacks = true) const;

    /// Stops where it is, for good.
    void Kill() const;

    /// Not yet killed: playing, paused, or complete and kept.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    /// In seconds, with the delay and all loops.
    float Duration() const;
    float Elapsed() const;

    /// Ends when the tween completes, or soon after it is killed; `co_await tween` is short for it. Cancelling the
    /// token kills the tween and ends the wait as cancelled.
    Task<> Wait(CancellationToken token = {}) const;
    Task<> operator co_await() const { return Wait(); }

private:
    explicit Tween(std::unique_ptr<Timeline> timeline);

    /// Null once the tween has ended.
    Timeline* Live() const;

    /// Applies a change if the tween is alive. Throws std::logic_error if it is not of that kind.
    template <typename Kind = Timeline, typename Change>
    Tween With(Change change) const;

    Handle<Timeline> _timeline;
};

/// These act on the tweens that are linked to an object, but not on those inside sequences.
void KillTweens(const Tracked& link);
void CompleteTweens(const Tracked& link);
bool IsTweening(const Tracked& link);

} // namespace brackwold
