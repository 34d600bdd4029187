/*
 * Names the four edges of the screen and turns an edge into a direction.
 */
#pragma once

#include "base/math/vec2.h"
#include "base/records/named_enum.h"

#include <stdexcept>

namespace brackwold {

NAMED_ENUM(ScreenEdgeType, None = -1, Top, Right, Bottom, Left);

/// From the middle of the screen towards the edge.
inline Vec2 ToVectorDirection(ScreenEdgeType edge) {
    switch (edge) {
    case ScreenEdgeType::Top: return Vec2::Up();
    case ScreenEdgeType::Right: return Vec2::Right();
    case ScreenEdgeType::Bottom: return Vec2::Down();
    case ScreenEdgeType::Left: return Vec2::Left();
    // None ends up here too, so a caller must have chosen a real edge.
    default: throw std::invalid_argument("Invalid ScreenEdgeType");
    }
}

} // namespace brackwold
