/*
 * Moves one property in a straight line from its start to its goal and adds an optional detour on
 * top. The start is read at the first Show, unless StartFrom has set it, and later loops and Undo
 * share that value. The detour builders work out their points beforehand and return functions of
 * the time fraction alone, so each loop repeats the same path.
 */
#include "base/tween/property_timeline.h"

#include <random>

namespace brackwold {

namespace {

// Ten a second for half a second gives 5. The minimum of two leaves the callers at least one point
// between the zeros at both ends, since they make one point fewer than there are swings.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, FloorToInt(static_cast<float>(vibrato) * seconds));
}

/// Swings from zero through the points and back to zero. When slowing, swing n takes n times as long as the first.
PropertyTimeline::Detour SwingThrough(std::vector<TweenValue> points, bool slows) {
    points.insert(points.begin(), TweenValue());
    points.emplace_back();
    return [points = std::move(points), slows](float fraction) {
        const auto count = static_cast<float>(points.size() - 1);
        // Slowing swings last 1, 2, 3... units. Three of them make 6, so a fraction of 0.25 gives
        // 1.5: the first swing uses up 1, and the remaining 0.5 is a quarter of the second.
        float rest = fraction * (slows ? count * (count + 1) / 2 : count);
        for (std::size_t swing = 1; swing < points.size() && fraction < 1; ++swing) {
            const float length = slows ? static_cast<float>(swing) : 1;
            if (rest < length) {
                const float eased = Eased(Ease::OutQuad, rest / length);
                return points[swing - 1] * (1 - eased) + points[swing] * eased;
            }
            rest -= length;
        }
        return TweenValue();
    };
}

} // namespace

PropertyTimeline::PropertyTimeline(TweenProperty property, TweenValue goal, float seconds, Detour detour)
    : _property(std::move(property)), _goal(goal), _detour(std::move(detour)) {
    _loopSeconds = seconds > 0 ? seconds : 0;
    // Easing bends the straight part only, because Show hands the detour the uneased fraction.
    Settings.Easing = _detour ? Ease::Linear : Ease::OutQuad;
}

void PropertyTimeline::StartFrom(TweenValue value) {
    _start = value;
    _property.Set(value);
}

// Until this runs, _loopSeconds holds the speed: a distance of 10 at speed 5 becomes 2 seconds. A
// start value or relative goal must be set beforehand, and a second call would take the seconds
// for a speed.
void PropertyTimeline::MakeSpeedBased() {
    const TweenValue start = _start ? *_start : _property.Get();
    const TweenValue way = GoalFrom(start) + start * -1;
    const double distance = _property.IsVector ? way.As<Vec2>().Length() : std::abs(way.As<double>());
    _loopSeconds = _loopSeconds > 0 ? distance / _loopSeconds : 0;
}

void PropertyTimeline::Show(float fraction, float eased, bool) {
    if (!_start)
        _start = _property.Get();
    const TweenValue straight = *_start * (1.0 - eased) + GoalFrom(*_start) * eased;
    _property.Set(_detour ? straight + _detour(fraction) : straight);
}

void PropertyTimeline::Undo() {
    if (_start)
        _property.Set(*_start);
}

PropertyTimeline::Detour PunchDetour(TweenValue amount, float seconds, Punch punch) {
    const int swings = SwingCount(punch.Vibrato, seconds);
    std::vector<TweenValue> points;
    // With five swings and full elasticity the points are 1, -0.8, 0.6 and -0.4 times the amount.
    for (int i = 0; i + 1 < swings; ++i) {
        const double strength = 1 - static_cast<double>(i) / swings;
        points.push_back(amount * (i % 2 == 0 ? strength : -strength * Clamp01(punch.Elasticity)));
    }
    return SwingThrough(std::move(points), true);
}

PropertyTimeline::Detour ShakeDetour(float strength, float seconds, Shake shake, unsigned seed) {
    std::mt19937 random(seed);
    const auto stray = [&](float range) { return range * static_cast<float>(2.0 * random() / random.max() - 1); };
    const int swings = SwingCount(shake.Vibrato, seconds);
    std::vector<TweenValue> points;
    float degrees = stray(180);
    for (int i = 0; i + 1 < swings; ++i) {
        const float fade = shake.FadesOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        points.emplace_back(Vec2::FromAngle(degrees) * strength * fade);
        degrees += 180 + stray(shake.Randomness);
    }
    return SwingThrough(std::move(points), shake.FadesOut);
}

PropertyTimeline::Detour JumpDetour(float height, int jumps) {
    return [height, jumps](float fraction) {
        // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in the middle. With two jumps, a
        // fraction of 0.25 is the top of the first.
        const float hop = Repeat(fraction * static_cast<float>(jumps), 1);
        return TweenValue(Vec2::Up() * height * 4 * hop * (1 - hop));
    };
}

} // namespace brackwold
