#pragma once

#include "base/math/rect.h"

#include <optional>
#include <vector>

namespace brackwold {

/// The ground that a collider covers, in world units: a polygon when it has points, else a circle.
/// A polygon may be concave and may wind either way, but its edges must not cross.
struct Shape {
    Vec2 Center;
    float Radius = 0;
    std::vector<Vec2> Points;

    bool IsCircle() const { return Points.empty(); }
    Rect Bounds() const;

    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const;

    /// Shapes that only touch count as overlapping.
    bool Overlaps(const Shape& other) const;

    /// How far a circle travels along a unit direction before it touches this shape; 0 if it starts on it.
    std::optional<float> Sweep(Vec2 origin, float radius, Vec2 direction) const;
};

} // namespace brackwold
