#pragma once

#include "engine/render/drawable.h"

#include <cstdint>

namespace brackwold {

class Widget;

/// A canvas's place among all that is drawn. It paints the widgets and drawables below it in tree order.
class CanvasPainter : public Drawable {
public:
    COMPONENT(CanvasPainter);

    CanvasPainter() { SetSortingLayer(SortingLayer::Panels); }

    void Draw(DrawList& list, const Affine& transform) override;
    bool DrawsChildren() const override { return true; }
    bool HidesAllBefore() const override;

    /// The canvas promises to fill the screen with opaque pictures, as a loading screen does.
    void SetOpaque(bool isOpaque) { _isOpaque = isOpaque; }

private:
    struct Parts;
    static Parts PartsOf(const Node& node);

    /// `squeeze` is what the picture scales of the widgets above do to this node, in world space.
    void DrawNode(DrawList& list, Node& node, Affine squeeze);
    void DrawNode(DrawList& list, Node& node, const Parts& parts, Affine squeeze);
    /// Returns false if one of them has drawn the children too.
    bool DrawDrawables(DrawList& list, Node& node, const Affine& transform);
    static bool LiesPastSight(const DrawList& list, const Widget& line, const Node& child, const Parts& parts,
                              const Affine& squeeze);

    bool _isOpaque = false;
    /// What `LayoutChanges` counted once the tree was brought up to date for this frame.
    std::uint64_t _laidOutAt = 0;
    /// How many clips the node being drawn lies in.
    int _clips = 0;
};

} // namespace brackwold
