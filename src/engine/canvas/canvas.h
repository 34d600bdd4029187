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

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Vec2> IndependentSize() const override;

private:
    CanvasSystem& _system = Inject();
    Screen& _screen = Inject();
    mutable CanvasPainter* _painter = nullptr;
    Vec2 _resolution = ReferenceResolution;

    COMPONENT(Canvas, SetResolution);
};

} // namespace brackwold
