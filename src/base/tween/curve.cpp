/*
 * Evaluates a cubic between the two keys around a time, with slopes taken from neighbouring keys.
 */
#include "base/tween/curve.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

Curve::Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {
    // Equal times are refused too, since Evaluate and SlopeAfter divide by the gap between keys.
    if (_keys.empty() || std::ranges::adjacent_find(_keys, std::greater_equal(), &Vec2::X) != _keys.end())
        throw std::invalid_argument("a curve needs one or more keys, with rising times");
}

float Curve::Evaluate(float time) const {
    const std::size_t next = std::ranges::upper_bound(_keys, time, {}, &Vec2::X) - _keys.begin();
    if (next == 0 || next == _keys.size())
        return next == 0 ? _keys.front().Y : _keys.back().Y;
    const Vec2 from = _keys[next - 1];
    const Vec2 span = _keys[next] - from;
    const float t = (time - from.X) / span.X;
    // The tangents are slopes per unit of time, so this Hermite term is scaled by span.X below. It
    // vanishes at both keys.
    const float bend = t * (1 - t) * ((1 - t) * TangentAt(next - 1) - t * TangentAt(next));
    return from.Y + span.Y * t * t * (3 - 2 * t) + span.X * bend;
}

float Curve::SlopeAfter(std::size_t key) const {
    const Vec2 step = _keys[key + 1] - _keys[key];
    return step.Y / step.X;
}

float Curve::TangentAt(std::size_t key) const {
    if (key == 0 || key + 1 == _keys.size())
        return SlopeAfter(key == 0 ? 0 : key - 1);
    // The harmonic mean is never steep enough to carry the line past a neighbouring key.
    const float before = SlopeAfter(key - 1);
    const float after = SlopeAfter(key);
    // Slopes 1 and 3 give 1.5; at a peak, dip or flat stretch the tangent is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace brackwold
