/*
 * Reflects a moving point off the edges of a rectangle, one axis at a time.
 */
#include "game/powerups/views/edge_bounce.h"

#include <algorithm>

namespace brackwold {

namespace {

bool Bounce(float& position, float& velocity, float min, float max) {
    // A point outside but already heading back is left alone, or it would flip again.
    if (!(position > max && velocity > 0) && !(position < min && velocity < 0))
        return false;
    position = std::clamp(position, min, max);
    velocity = -velocity;
    return true;
}

} // namespace

bool BounceOffEdges(const Rect& bounds, Vec2& position, Vec2& velocity) {
    // Both calls come before the ||, which would otherwise skip Y in a corner.
    const bool atSide = Bounce(position.X, velocity.X, bounds.Min.X, bounds.Max.X);
    const bool atEnd = Bounce(position.Y, velocity.Y, bounds.Min.Y, bounds.Max.Y);
    return atSide || atEnd;
}

} // namespace brackwold
