/*
 * Answers questions about what the camera shows, and changes its zoom. The other geometry starts
 * from Bounds, in world units, so its results hold only for the camera's current place and size.
 */
#include "game/run/hud/camera/game_camera_view.h"

#include "base/random/i_random.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node_tweens.h"

namespace brackwold {

template const ComponentType& ComponentTypeOf<GameCameraView>();

Rect GameCameraView::Bounds() const {
    return _camera->Bounds();
}

Rect GameCameraView::SafeAreaBounds() const {
    Rect bounds = Bounds();
    const float height = bounds.Height();
    // With a view 20 units high on 2000 pixels, a pixel is 0.01 units. A safe area from 100 to
    // 1900 and a top offset of 5 percent take 1 unit off the bottom and 2 off the top.
    const float unitsPerPixel = height / _screen.Size().Y;
    bounds.Min.Y += _screen.SafeArea().Min.Y * unitsPerPixel;
    bounds.Max.Y -= (_screen.Size().Y - _screen.SafeArea().Max.Y) * unitsPerPixel + height * _uiTopOffset / 100;
    return bounds;
}

float GameCameraView::GetDefaultSizeForMode(GameMode gameMode) const {
    // Relies on the order of the enum: a mode outside this span throws.
    if (gameMode < GameMode::TestPlayground || gameMode > GameMode::BossEvent)
        throw std::out_of_range(fmt::format("gameMode: {} has no runs", gameMode));
    return gameMode == GameMode::BossEvent ? _bossModeZoom : _defaultSize;
}

void GameCameraView::SetZoom(float size, float seconds) {
    // A zoom still running would go on changing the size, so it is stopped even when the new one
    // is immediate.
    _zoom.Kill();
    if (seconds > 0)
        _zoom = TweenMember(*_camera, &Camera::Size, &Camera::SetSize, size, seconds).SetEase(_ease);
    else
        _camera->SetSize(size);
}

Vec2 GameCameraView::GetRandomPositionAtTheEdgeOfScreen(const Rect& offsetBounds, const Rect& spawningBounds,
                                                        ScreenEdgeType screenEdgeType) const {
    const Rect view = Bounds();
    // Limits the position along the edge only; the distance outward comes from the view.
    const Rect allowed = view.Intersection(spawningBounds);
    const auto anyX = [&] { return _random.Range(allowed.Min.X, allowed.Max.X); };
    const auto anyY = [&] { return _random.Range(allowed.Min.Y, allowed.Max.Y); };
    switch (screenEdgeType) {
    // Puts the object just outside: with its bottom at -1 and the view's top at 10, it is placed
    // at 11.
    case ScreenEdgeType::Top: return {anyX(), view.Max.Y - offsetBounds.Min.Y};
    case ScreenEdgeType::Bottom: return {anyX(), view.Min.Y - offsetBounds.Max.Y};
    case ScreenEdgeType::Right: return {view.Max.X - offsetBounds.Min.X, anyY()};
    case ScreenEdgeType::Left: return {view.Min.X - offsetBounds.Max.X, anyY()};
    default: throw std::out_of_range(fmt::format("screenEdgeType: {}", screenEdgeType));
    }
}

} // namespace brackwold
