#pragma once

#include "base/math/vec2.h"

namespace brackwold {

/// A 2D transformation, held as where it sends the two axes and the origin. The default changes nothing.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2::Right() : Vec2::FromAngle(degrees);
        return {right * scale.X, right.Perpendicular() * scale.Y, position};
    }

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return XAxis * vector.X + YAxis * vector.Y; }
    constexpr Vec2 ApplyToPoint(Vec2 point) const { return ApplyToVector(point) + Origin; }

    /// Negative when the transformation mirrors, zero when it flattens.
    constexpr float Determinant() const { return Cross(XAxis, YAxis); }

    /// A transformation that flattens has no inverse; the result then sends everything to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{YAxis.Y, -XAxis.Y} * factor, Vec2{-YAxis.X, XAxis.X} * factor, {}};
        inverse.Origin = -inverse.ApplyToVector(Origin);
        return inverse;
    }

    /// Applies the right-hand side first, as in parent * child.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.XAxis), ApplyToVector(inner.YAxis), ApplyToPoint(inner.Origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

} // namespace brackwold
