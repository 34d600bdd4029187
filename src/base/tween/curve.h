#pragma once

#include "base/math/vec2.h"

#include <initializer_list>
#include <vector>

namespace brackwold {

/// A smooth line through keyframes, each a time (X) and a value (Y): `[[0, 0], [0.3, 1], [1, 0]]` in JSON, and
/// `0,0 0.3,1 1,0` in a template. It never overshoots a key, two keys give a straight line, and outside its keys it
/// keeps the nearest one's value. The default runs straight from (0, 0) to (1, 1).
class Curve {
public:
    Curve() : Curve({{0, 0}, {1, 1}}) {}
    Curve(std::initializer_list<Vec2> keys) : Curve(std::vector(keys)) {}

    /// Throws std::invalid_argument unless there is a key and the times rise.
    explicit Curve(std::vector<Vec2> keys);

    float Evaluate(float time) const;

    /// The value at a fraction of the way from time 0 to the last key, which is how a curve serves as an ease.
    float EvaluateFraction(float fraction) const { return Evaluate(fraction * EndTime()); }
    float EndTime() const { return _keys.back().X; }

    std::vector<Vec2> ToStored() const { return _keys; }
    static Curve FromStored(const std::vector<Vec2>& keys) { return Curve(keys); }

private:
    float SlopeAfter(std::size_t key) const;
    float TangentAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};

template <typename T>
T EasedValue(T from, T to, float fraction, const Curve& curve) {
    return from + (to - from) * curve.EvaluateFraction(fraction);
}

} // namespace brackwold
