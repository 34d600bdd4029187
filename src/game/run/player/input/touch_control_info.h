#pragma once

#include "base/math/vec2.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(Direction, None, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft);

/// Where the player is steering.
struct TouchControlInfo {
    /// Of length 1, or zero with no input.
    Vec2 NormalizedDirection;
    Direction EightDirection = Direction::None;
    /// Degrees anticlockwise from up, never above 0: right is -90.
    int Angle = 0;

    /// For a finger that is this far from the joystick's centre. There is no dead zone.
    static TouchControlInfo FromOffset(Vec2 offset);
    /// For arrow keys: each axis is -1, 0 or 1.
    static TouchControlInfo FromAxes(int x, int y);

    bool operator==(const TouchControlInfo&) const = default;
};

} // namespace brackwold
