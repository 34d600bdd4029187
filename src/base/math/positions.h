#pragma once

#include "base/math/rect.h"

#include <vector>

namespace brackwold {

class IRandom;

/// The direction from one point to another, from 0 to under 360 degrees.
float AngleTo(Vec2 from, Vec2 to);

/// Points anticlockwise across one of `circleParts` equal parts of a circle, centred on straight up, both ends
/// included. A single point sits straight up.
std::vector<Vec2> CalculatePositionsInArc(int amount, float radius, int circleParts);

/// Points anticlockwise round a circle, from the positive X axis. A single point sits in the centre.
std::vector<Vec2> CalculatePositionsInCircle(int amount, float radius);

/// Draws X, then Y.
Vec2 GetRandomPoint(const Rect& area, IRandom& random);

/// A point that is spread evenly over a ball of radius 1, seen from above: it is likelier near the middle.
Vec2 InsideUnitBall(IRandom& random);

/// A random direction within so many degrees of the given one, crowding towards it. It is a point on a spherical cap
/// seen from the side, so it can be shorter than 1.
Vec2 GetPointOnUnitSphereCap(Vec2 direction, float degrees, IRandom& random);

/// Edges count as inside.
constexpr bool ContainsBounds(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

} // namespace brackwold
