/*
 * Keeps a canvas registered with its system while it is enabled, and derives its scale and size
 * from its resolution.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"

namespace brackwold {

CanvasPainter& Canvas::Painter() const {
    if (!_painter)
        _painter = &GetNode().Require<CanvasPainter>();
    return *_painter;
}

bool Canvas::IsInWorld() const {
    return !IsInCanvasSpace(Painter().GetSortingLayer());
}

void Canvas::SetResolution(Vec2 resolution) {
    _resolution = resolution;
    // Twice the reference height gives a scale of 0.5.
    SetLocalScale(ReferenceResolution.Y / resolution.Y);
}

void Canvas::OnEnable() {
    _system.Add(*this);
}

void Canvas::OnDisable() {
    _system.Remove(*this);
}

std::optional<Vec2> Canvas::IndependentSize() const {
    if (IsInWorld())
        return Vec2{FixedWidth().value_or(_resolution.X), FixedHeight().value_or(_resolution.Y)};
    // A height of 1000 on a screen of 1600 by 800 gives a width of 2000.
    return Vec2{_resolution.Y * _screen.Size().X / _screen.Size().Y, _resolution.Y};
}

} // namespace brackwold
