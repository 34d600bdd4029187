#include "engine/canvas/scroll_motion.h"

#include "base/math/scalar.h"

namespace brackwold {

namespace {

/// Rates are per second; speeds are canvas units a second.
constexpr float FrictionRate = 2.8f;
constexpr float SpringRate = 16;
constexpr float SpeedTrackingRate = 25;
constexpr float MaxSpeed = 9000;
constexpr float RestSpeed = 10;
constexpr float RestDistance = 0.5f;
/// The share of a finger's way that the content follows as it first passes an end.
constexpr float Stretchiness = 0.55f;

/// Approaches the length of the window, but never reaches it.
float Stretched(float pull, float window) {
    return pull * Stretchiness / (1 + std::abs(pull) * Stretchiness / std::max(window, 1.0f));
}

/// The inverse of Stretched.
float Unstretched(float overshoot, float window) {
    constexpr float LeastSlack = 0.01f;
    return overshoot / Stretchiness / std::max(1 - std::abs(overshoot) / std::max(window, 1.0f), LeastSlack);
}

} // namespace

void ScrollMotion::BeginDrag(float position, const ScrollRange& range) {
    Stop();
    _isDragged = true;
    _lastPosition = position;
    _dragStart = range.Clamp(position) + Unstretched(position - range.Clamp(position), range.Window);
}

float ScrollMotion::Drag(float travel, const ScrollRange& range, bool isElastic) const {
    const float wanted = _dragStart + travel;
    const float allowed = range.Clamp(wanted);
    return isElastic ? allowed + Stretched(wanted - allowed, range.Window) : allowed;
}

void ScrollMotion::GlideTo(float target) {
    _target = target;
}

void ScrollMotion::Stop() {
    _velocity = 0;
    _target.reset();
}

float ScrollMotion::Step(float position, const ScrollRange& range, bool isElastic, float seconds) {
    if (seconds <= 0)
        return position;
    if (_isDragged) {
        const float speed =
            std::clamp((position - std::exchange(_lastPosition, position)) / seconds, -MaxSpeed, MaxSpeed);
        _velocity = Lerp(_velocity, speed, 1 - std::exp(-SpeedTrackingRate * seconds));
        return position;
    }

    float next = position;
    if (_target || position != range.Clamp(position)) {
        next = Approach(position, range.Clamp(_target.value_or(position)), seconds);
    } else {
        _velocity = std::abs(_velocity) < RestSpeed ? 0 : _velocity * std::exp(-FrictionRate * seconds);
        next += _velocity * seconds;
    }
    if (isElastic || next == range.Clamp(next))
        return next;
    Stop();
    return range.Clamp(next);
}

float ScrollMotion::RestingPoint(float position) const {
    return position + _velocity / FrictionRate;
}

float ScrollMotion::Approach(float position, float target, float seconds) {
    // The exact path of a critically damped spring, which is the same at any frame rate.
    const float gap = position - target;
    const float drive = (_velocity + SpringRate * gap) * seconds;
    const float decay = std::exp(-SpringRate * seconds);
    const float nextGap = (gap + drive) * decay;
    _velocity = (_velocity - SpringRate * drive) * decay;
    if (std::abs(nextGap) > RestDistance || std::abs(_velocity) > RestSpeed)
        return target + nextGap;
    Stop();
    return target;
}

} // namespace brackwold
