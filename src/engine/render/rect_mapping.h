#pragma once

#include "base/math/rect.h"

namespace brackwold {

/// Where a point lies in an area, from (0, 0) at `Min` to (1, 1) at `Max`.
constexpr Vec2 FractionOf(const Rect& area, Vec2 point) {
    return {(point.X - area.Min.X) / area.Width(), (point.Y - area.Min.Y) / area.Height()};
}

constexpr Vec2 PointAt(const Rect& area, Vec2 fraction) {
    return area.Min + area.Size() * fraction;
}

} // namespace brackwold
