#pragma once

#include "base/math/color.h"
#include "base/math/rect.h"
#include "engine/scene/component.h"

namespace brackwold {

class RenderSystem;
class Screen;

/// Looks at the world from its node's position, always upright; the one enabled last is shown. With `canvas="true"`
/// it stands for the fixed view of the user interface instead, and only serves to convert points.
///
/// Screen points are pixels from the bottom-left corner; viewport points run from (0, 0) there to (1, 1).
class Camera final : public Component {
public:
    COMPONENT(Camera, _size, _background, _canvas);

    static constexpr float DefaultSize = 18;
    static constexpr Color DefaultBackground = Color::FromRgb(0x231b3b);

    static Rect ViewAround(Vec2 center, float size, const Screen& screen);

    /// Half the height of the view, in units.
    float Size() const { return _size; }
    void SetSize(float halfHeight) { _size = halfHeight; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Width over height.
    float Aspect() const;
    /// What the camera sees.
    Rect Bounds() const;

    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// Where a widget must stand to cover a point of the world.
    Vec2 WorldToCanvas(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderSystem& _renderSystem = Inject();
    Screen& _screen = Inject();
    float _size = DefaultSize;
    Color _background = DefaultBackground;
    bool _canvas = false;
};

extern template const ComponentType& ComponentTypeOf<Camera>();

} // namespace brackwold
