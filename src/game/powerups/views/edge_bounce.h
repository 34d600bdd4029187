#pragma once

#include "base/math/rect.h"

namespace brackwold {

/// Turns a velocity round at each edge that a point is crossing outwards, and puts the point back on that edge.
/// Returns whether there was one.
bool BounceOffEdges(const Rect& bounds, Vec2& position, Vec2& velocity);

} // namespace brackwold
