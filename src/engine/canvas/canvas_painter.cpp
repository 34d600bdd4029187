#include "engine/canvas/canvas_painter.h"

#include "engine/canvas/layout_trust.h"
#include "engine/canvas/widget.h"
#include "engine/render/draw_list.h"

namespace brackwold {

namespace {

/// Outlines and shadows reach beyond a widget's rectangle, though not by more than this.
constexpr float CullingMargin = 64;

/// How many siblings ahead the walk asks for. A clipped list stops early, so a long one is not fetched whole.
constexpr std::size_t Ahead = 4;

/// Nodes and their components lie scattered in memory. Asking for the next siblings while one is drawn lets their
/// fetches overlap that work, where the walk would otherwise wait for each in turn.
void AskFor(const Node& node) {
    node.Prefetch();
    if (const std::span<Component* const> components = node.Components(); !components.empty())
        __builtin_prefetch(components.front());
}

} // namespace

/// What the walk needs of a node's components. They are told apart by their listed types, which costs a few pointer
/// comparisons, where a search by cast would compare type names for every component of every node in every frame.
struct CanvasPainter::Parts {
    Widget* Placed = nullptr;
    bool IsCanvas = false;
};

CanvasPainter::Parts CanvasPainter::PartsOf(const Node& node) {
    static const ComponentType& widgetType = ComponentTypeOf<Widget>();
    static const ComponentType& painterType = ComponentTypeOf<CanvasPainter>();
    Parts parts;
    // Most nodes hold no drawable, so no painter either, and the search ends at their widget.
    const bool mayBeCanvas = node.DrawableCount() > 0;
    for (Component* component : node.Components()) {
        const ComponentType& type = component->Type();
        if (!parts.Placed && type.IsA(widgetType)) {
            parts.Placed = static_cast<Widget*>(component);
            if (!mayBeCanvas)
                break;
        } else if (mayBeCanvas && component->AsDrawable() && type.IsA(painterType))
            parts.IsCanvas = true;
    }
    return parts;
}

void CanvasPainter::Draw(DrawList& list, const Affine&) {
    Widget::Of(GetNode()).RebuildLayout();
    _laidOutAt = LayoutChanges();
    DrawNode(list, GetNode(), {});
}

bool CanvasPainter::HidesAllBefore() const {
    return _isOpaque && Alpha() >= 1 && Widget::Of(GetNode()).Alpha() >= 1;
}

void CanvasPainter::DrawNode(DrawList& list, Node& node, Affine squeeze) {
    DrawNode(list, node, PartsOf(node), squeeze);
}

void CanvasPainter::DrawNode(DrawList& list, Node& node, const Parts& parts, Affine squeeze) {
    // An inner canvas applies its own alpha and clip when its painter is called.
    Widget* widget = &node != &GetNode() && parts.IsCanvas ? nullptr : parts.Placed;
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
        if (widget->IsEnabled() && isSeen) {
            // The tree was laid out as the walk began, so a widget drawing itself need not look for stale parents.
            const TrustedLayout trusted(_laidOutAt);
            widget->DrawContent(list, transform);
        }
    }
    if ((node.DrawableCount() == 0 || DrawDrawables(list, node, transform)) && node.ChildCount() > 0) {
        const bool isMasked = widget && widget->MaskChildren(list, transform);
        const bool isClipped = isMasked && widget->Clips();
        _clips += isClipped ? 1 : 0;
        const bool isLine =
            _clips > 0 && widget && (widget->_layout == LayoutKind::Column || widget->_layout == LayoutKind::Row);
        const std::span<Node* const> children = node.Children();
        for (std::size_t i = 0; i < std::min(Ahead, children.size()); ++i)
            AskFor(*children[i]);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + Ahead < children.size())
                AskFor(*children[i + Ahead]);
            Node* const child = children[i];
            if (!child->IsActiveSelf())
                continue;
            const Parts childParts = PartsOf(*child);
            // A column runs downwards and a row rightwards: once one of their children lies wholly past the clip, so
            // do the rest, and a long list or a row of pages costs only what is in sight.
            if (isLine && LiesPastSight(list, *widget, *child, childParts, squeeze))
                break;
            DrawNode(list, *child, childParts, squeeze);
        }
        _clips -= isClipped ? 1 : 0;
        if (isMasked)
            list.Pop();
    }
    list.SetOpacity(outerOpacity);
}

bool CanvasPainter::LiesPastSight(const DrawList& list, const Widget& line, const Node& child, const Parts& parts,
                                  const Affine& squeeze) {
    const Widget* placed = parts.Placed;
    // Only a child where the line put it says where the next ones are.
    if (!placed || placed->_ignoreLayout || placed->Offset() != Vec2{} || placed->PictureScale() != 1 || parts.IsCanvas)
        return false;
    const Affine transform = squeeze * child.WorldTransform();
    // A turned or mirrored line may run the other way on the screen.
    if (transform.XAxis.Y != 0 || transform.YAxis.X != 0 || transform.XAxis.X <= 0 || transform.YAxis.Y <= 0)
        return false;
    const Rect bounds = TransformedBounds(transform, placed->PlacedRect().Expanded(CullingMargin));
    const Rect& sight = list.VisibleArea();
    return line._layout == LayoutKind::Column ? bounds.Max.Y < sight.Min.Y : bounds.Min.X > sight.Max.X;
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
