/*
 * Converts points between world, viewport, screen and canvas by taking a point's fraction of one
 * rectangle and finding the same fraction of another. World cameras stand in the render system's
 * list while enabled.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/render/rect_mapping.h"
#include "engine/render/render_system.h"

namespace brackwold {

Rect Camera::ViewAround(Vec2 center, float size, const Screen& screen) {
    // The width follows from the height: size 18 on a screen of 1920 by 1080 gives 64 by 36 units.
    return Rect::FromCenter(center, screen.Size() * (2 * size) / screen.Size().Y);
}

float Camera::Aspect() const {
    return _screen.Size().X / _screen.Size().Y;
}

Rect Camera::Bounds() const {
    return _canvas ? _screen.CanvasBounds() : ViewAround(Position(), _size, _screen);
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return FractionOf(Bounds(), point);
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    return PointAt(Bounds(), point);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return PointAt(_screen.Bounds(), WorldToViewport(point));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewportToWorld(FractionOf(_screen.Bounds(), point));
}

Vec2 Camera::WorldToCanvas(Vec2 point) const {
    return _screen.ToCanvas(WorldToScreen(point));
}

void Camera::OnEnable() {
    if (!_canvas)
        _renderSystem._worldCameras.push_back(this);
}

void Camera::OnDisable() {
    // A camera that is not listed leaves the list as it is.
    std::erase(_renderSystem._worldCameras, this);
}

template const ComponentType& ComponentTypeOf<Camera>();

} // namespace brackwold
