#include "engine/canvas/canvas_painter.h"

#include "engine/canvas/widget.h"
#include "engine/render/draw_list.h"

namespace brackwold {

namespace {

/// Outlines and shadows reach beyond a widget's rectangle, though not by more than this.
constexpr float CullingMargin = 64;

} // namespace

void CanvasPainter::Draw(DrawList& list, const Affine&) {
    Widget::Of(GetNode()).RebuildLayout();
    DrawNode(list, GetNode(), {});
}

bool CanvasPainter::HidesAllBefore() const {
    return _isOpaque && Alpha() >= 1 && Widget::Of(GetNode()).Alpha() >= 1;
}

void CanvasPainter::DrawNode(DrawList& list, Node& node, Affine squeeze) {
    Widget* widget = node.Get<Widget>();
    // An inner canvas applies its own alpha and clip when its painter is called.
    if (&node != &GetNode() && node.Get<CanvasPainter>())
        widget = nullptr;
    if (widget && widget->_alpha <= 0)
        return;

    const float outerOpacity = list.Opacity();
    const Rect bounds = widget ? widget->PlacedRect() : Rect{};
    if (const float scale = widget ? widget->PictureScale() : 1; scale != 1)
        squeeze = squeeze * Affine::From(node.ToWorld(bounds.Center()) * (1 - scale), 0, Vec2::Uniform(scale));
    const Affine transform = squeeze * node.WorldTransform();

    const bool isSeen =
        !widget || TransformedBounds(transform, bounds.Expanded(CullingMargin)).Overlaps(list.VisibleArea());
    // Inside a clip, what lies wholly outside it shows nothing of itself or of what it holds, so that a long scroll
    // costs what its visible part does. Elsewhere a child may stand beyond its parent, and is drawn.
    if (!isSeen && _clips > 0 && bounds.Width() > 0 && bounds.Height() > 0)
        return;
    if (widget) {
        list.SetOpacity(outerOpacity * std::min(widget->_alpha, 1.0f));
        if (widget->IsEnabled() && isSeen)
            widget->DrawContent(list, transform);
    }
    if (DrawDrawables(list, node, transform) && node.ChildCount() > 0) {
        const bool isMasked = widget && widget->MaskChildren(list, transform);
        const bool isClipped = isMasked && widget->Clips();
        _clips += isClipped ? 1 : 0;
        for (Node* child : node.Children())
            if (child->IsActiveSelf())
                DrawNode(list, *child, squeeze);
        _clips -= isClipped ? 1 : 0;
        if (isMasked)
            list.Pop();
    }
    list.SetOpacity(outerOpacity);
}

bool CanvasPainter::DrawDrawables(DrawList& list, Node& node, const Affine& transform) {
    bool leavesChildren = true;
    for (Component* component : node.Components()) {
        Drawable* drawable = component->AsDrawable();
        if (!drawable || drawable == this || !drawable->IsEnabled())
            continue;
        drawable->Draw(list, transform);
        leavesChildren = leavesChildren && !drawable->DrawsChildren();
    }
    return leavesChildren;
}

} // namespace brackwold
