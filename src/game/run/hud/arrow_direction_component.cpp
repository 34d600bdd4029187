/*
 * Places the arrow after the frame's other updates, by comparing the node with the nearest point
 * of the inset safe area.
 */
#include "game/run/hud/arrow_direction_component.h"

#include "game/run/hud/camera/game_camera_view.h"

namespace brackwold {

namespace {

/// Units between the arrow's tip and the edge.
constexpr float Offset = 0.3f;

} // namespace

void ArrowDirectionComponent::LateUpdate() {
    const Vec2 target = Position();
    const Vec2 edge = _gameCameraView.SafeAreaBounds().Expanded(-Offset).ClosestPoint(target);
    // A point inside the area is its own closest point, so equality means in sight.
    const bool isInSight = edge == target;
    _arrow->SetActive(!isInSight || !_disableIfVisible);
    // Cancels the node's scale: at 2, the arrow gets 0.5.
    _arrow->SetLocalScale(1 / GetNode().WorldScale().X);
    _arrow->SetRotation(isInSight ? 0 : SignedAngle(Vec2::Down(), target - edge));
    _arrow->SetPosition(isInSight ? GetNode().ToWorld(_originalArrowPosition) : edge);
}

} // namespace brackwold
