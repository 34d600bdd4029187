#pragma once

#include "base/math/rect.h"
#include "game/run/hud/camera/screen_edge_type.h"

namespace brackwold {

class Camera;

/// What the field's camera tells others: what can be seen, and where something just out of sight would be.
class IGameCamera {
public:
    virtual ~IGameCamera() = default;

    virtual Camera& GetCamera() const = 0;

    /// What can be seen now.
    virtual Rect Bounds() const = 0;

    /// Where something with these bounds about its own origin is just out of sight, at a random place along the edge
    /// and within the spawning bounds.
    virtual Vec2 GetRandomPositionAtTheEdgeOfScreen(const Rect& offsetBounds, const Rect& spawningBounds,
                                                    ScreenEdgeType screenEdgeType) const = 0;
};

} // namespace brackwold
