#pragma once

#include "engine/canvas/canvas_painter.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"

namespace brackwold {

class CanvasSystem;

/// The root of a tree of widgets, as large as the screen: `<Canvas sortingLayer="hud" order="10">`. Canvases are drawn
/// by layer, then order, then tree order, and take pointers the other way round; one inside another is simply drawn
/// in its place. On a layer of the world it is a picture of its own `size` on the field, and takes no pointers.
class Canvas : public Widget {
public:
    using Needs = ComponentList<CanvasPainter>;

    CanvasPainter& Painter() const;
    int SortingOrder() const { return Painter().SortingOrder(); }
    void SetSortingOrder(int order) { Painter().SetSortingOrder(order); }
    bool IsInWorld() const;

    /// The screen is this many units high, and as wide as its shape makes it.
    Vec2 Resolution() const { return _resolution; }
    void SetResolution(Vec2 resolution);

    /// Promises that the canvas covers the whole screen with opaque pictures while it is not faded: its first image
    /// fills it, say, and the picture has no see-through texel. Nothing painted before it is drawn meanwhile.
    void SetOpaque(bool isOpaque) { Painter().SetOpaque(isOpaque); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Vec2> IndependentSize() const override;

private:
    CanvasSystem& _system = Inject();
    Screen& _screen = Inject();
    mutable CanvasPainter* _painter = nullptr;
    Vec2 _resolution = ReferenceResolution;

    COMPONENT(Canvas, SetResolution, SetOpaque);
};

} // namespace brackwold
