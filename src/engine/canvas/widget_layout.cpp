/*
 * Measures and places the children of one widget. Measure and Arrange each build a short-lived
 * WidgetLayout, whose constructor sorts the active children into those that share the room and
 * those that float over it. Measuring takes the larger of the widget's own content and its
 * children. Arranging cuts a slot for each child by the kind of layout and hands it to Place,
 * which sizes the child through SizeIn and then moves and resizes it. Y grows upwards, so columns
 * and lines start at Max.Y and go down.
 */
#include "engine/canvas/widget_layout.h"

#include "engine/canvas/widget.h"
#include "engine/render/drawable.h"

#include <algorithm>
#include <numeric>

namespace brackwold {

namespace {

/// A plain node becomes a widget, so that views and groups need not say so. Particles and rigs are left alone.
Widget* WidgetFor(Node& node) {
    if (Widget* widget = Widget::On(node))
        return widget;
    return node.Get<Drawable>() ? nullptr : &node.Add<Widget>();
}

} // namespace

WidgetLayout::WidgetLayout(Widget& owner) : _owner(owner) {
    // Building a layout can change the tree, even when only measuring, because WidgetFor adds a
    // Widget to a plain child node. Inactive children are left out before that happens.
    for (Node* node : owner.GetNode().Children()) {
        Widget* child = node->IsActiveSelf() ? WidgetFor(*node) : nullptr;
        if (child && child->ParentWidget())
            (child->_ignoreLayout || child->_at ? _floating : _children).push_back(child);
    }
}

Vec2 WidgetLayout::Measure(Widget& widget, float maxWidth) {
    // With both sides fixed the subtree need not be measured: Limited replaces the empty size with
    // the fixed values.
    if (widget.FixedWidth() && widget.FixedHeight())
        return Limited(widget, {});

    if (widget._maxSize.X > 0)
        maxWidth = std::min(maxWidth, widget._maxSize.X);
    // Padding wider than the room leaves 0, not a negative width: 30 offered with 40 of padding
    // gives 0.
    const float innerWidth = std::max(maxWidth - widget._padding.Size().X, 0.0f);
    const Vec2 content = widget.MeasureContent(innerWidth);
    const Vec2 children = WidgetLayout(widget).MeasureChildren(innerWidth);
    const Vec2 inner{std::max(content.X, children.X), std::max(content.Y, children.Y)};
    return Limited(widget, inner + widget._padding.Size());
}

void WidgetLayout::Arrange(Widget& widget, const Rect& bounds) {
    const WidgetLayout layout(widget);
    layout.ArrangeChildren(widget._padding.Shrink(bounds));
    for (Widget* child : layout._floating) {
        // A floating child without `_at` is placed in the full bounds, padding included. One with
        // `_at` is placed within the padding.
        const Anchor anchor = child->_anchor.value_or(Anchor::Center);
        if (!child->_at) {
            layout.Place(*child, bounds, anchor);
            continue;
        }
        const Rect area = widget._padding.Shrink(bounds);
        // `_at` is a fraction of the padded area and says where the pivot lands. In an area from x
        // 10 to 110, an X of 0.5 puts it at 60.
        child->MoveHome(area.Min + area.Size() * *child->_at);
        child->Resize(SizeIn(*child, area.Size(), anchor, layout.LimitFor(*child, {})));
    }
}

Vec2 WidgetLayout::SizeWhileHidden(Widget& child, const Widget& parent) {
    const Vec2 room = parent._placedSize - parent._padding.Size() - child._margin.Size();
    return SizeIn(child, room, child._anchor.value_or(parent.Align()), {room.X, UnlimitedWidth});
}

Vec2 WidgetLayout::MeasureChildren(float maxWidth) const {
    if (_children.empty())
        return {};
    if (_owner._layout == LayoutKind::Row) {
        // The first pass lets no child grow, or a growing child would claim all of maxWidth and
        // the row would measure as wide as its offer. The second pass shares out the settled width
        // with growth, as ArrangeChildren will, so the heights belong to the final widths.
        const float width = RowLine(maxWidth, false).Size.X;
        return {width, RowLine(width, true).Size.Y};
    }
    if (_owner._layout == LayoutKind::Grid || _owner._layout == LayoutKind::Flow)
        return SizeOf(WrappedLines(maxWidth, false));

    Vec2 largest;
    float stacked = Gaps(_children.size(), _owner._gap.Y);
    for (Widget* child : _children) {
        const Vec2 size = OuterSize(*child, maxWidth);
        largest = {std::max(largest.X, size.X), std::max(largest.Y, size.Y)};
        stacked += size.Y;
    }
    return {_owner.LetsChildrenOverflow() ? std::min(largest.X, maxWidth) : largest.X,
            _owner._layout == LayoutKind::Column ? stacked : largest.Y};
}

void WidgetLayout::ArrangeChildren(const Rect& area) const {
    if (_children.empty())
        return;
    switch (_owner._layout) {
    case LayoutKind::Overlay:
        for (Widget* child : _children)
            Place(*child, area, AnchorOf(*child));
        break;
    case LayoutKind::Row: ArrangeLine(RowLine(area.Width(), true), area); break;
    case LayoutKind::Column: ArrangeColumn(area); break;
    case LayoutKind::Grid:
    case LayoutKind::Flow: ArrangeLines(area); break;
    }
}

void WidgetLayout::ArrangeColumn(const Rect& area) const {
    const std::vector<float> heights = ColumnHeights(area.Size());
    const float spare =
        area.Height() - std::accumulate(heights.begin(), heights.end(), Gaps(heights.size(), _owner._gap.Y));
    // Spreading needs at least two children and room to spare. With a height of 100, three
    // children of 20 and gaps of 5, the spare 30 adds 15 to each gap. A growing child has already
    // taken the spare in ColumnHeights, so nothing is left to spread.
    const bool spreads = FillsHeight(_owner.Align()) && _children.size() > 1 && spare > 0;
    const float gap = _owner._gap.Y + (spreads ? spare / static_cast<float>(_children.size() - 1) : 0);
    // Spare is negative when the column is too tall. At a fraction of 0.5 and a spare of -20 it
    // starts 10 above the area and ends 10 below it.
    float top = area.Max.Y - (spreads ? 0 : spare * (1 - FractionOf(_owner.Align()).Y));
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const float bottom = top - heights[i];
        Place(*_children[i], {{area.Min.X, bottom}, {area.Max.X, top}}, AnchorOf(*_children[i]));
        top = bottom - gap;
    }
}

void WidgetLayout::ArrangeLine(const Line& line, const Rect& area) const {
    const float spare = area.Width() - line.Size.X;
    const bool fills = FillsWidth(_owner.Align());
    // Grid lines are not spread, since a short last line would lose its columns. When the
    // alignment fills the width, that line starts at the left edge.
    const bool spreads = fills && _owner._layout != LayoutKind::Grid && line.Children.size() > 1 && spare > 0;
    const float gap = _owner._gap.X + (spreads ? spare / static_cast<float>(line.Children.size() - 1) : 0);
    float left = area.Min.X + (fills ? 0 : spare * FractionOf(_owner.Align()).X);
    for (std::size_t i = 0; i < line.Children.size(); ++i) {
        Widget& child = *line.Children[i];
        Place(child, {{left, area.Min.Y}, {left + line.Widths[i], area.Max.Y}}, AnchorOf(child));
        left += line.Widths[i] + gap;
    }
}

void WidgetLayout::ArrangeLines(const Rect& area) const {
    const std::vector<Line> lines = WrappedLines(area.Width(), true);
    // The lines are aligned as one block, and each then hangs below the one before.
    float top = AlignedIn(area, SizeOf(lines), _owner.Align()).Max.Y;
    for (const Line& line : lines) {
        ArrangeLine(line, {{area.Min.X, top - line.Size.Y}, {area.Max.X, top}});
        top -= line.Size.Y + _owner._gap.Y;
    }
}

Anchor WidgetLayout::AnchorOf(const Widget& child) const {
    if (child._anchor)
        return *child._anchor;
    const Anchor align = _owner.Align();
    switch (_owner._layout) {
    case LayoutKind::Grid: return Anchor::Fill;
    case LayoutKind::Flow: return Anchor::Center;
    default: return align;
    }
}

Vec2 WidgetLayout::LimitFor(const Widget& child, Vec2 room) const {
    // Floating children are not held to the room. An owner that lets children overflow lifts the
    // limit on width, and one that clips lifts the limit on height.
    const bool floats = child._ignoreLayout || child._at;
    return {floats || _owner.LetsChildrenOverflow() ? UnlimitedWidth : room.X,
            floats || _owner._clip ? UnlimitedWidth : room.Y};
}

Vec2 WidgetLayout::OuterSize(Widget& child, float slotWidth) const {
    // The slot includes the margins but PreferredSize does not. A slot of 100 with margins of 20
    // offers 80, and an answer of 60 comes back as 80.
    const float maxWidth = _owner.LetsChildrenOverflow() ? UnlimitedWidth : slotWidth - child._margin.Size().X;
    return child.PreferredSize(maxWidth) + child._margin.Size();
}

void WidgetLayout::Place(Widget& child, const Rect& slot, Anchor anchor) const {
    const Rect room = child._margin.Shrink(slot);
    // Along a row or a column, a child takes all of the slot that was cut for it.
    const bool spansWidth = FillsWidth(anchor) || _owner._layout == LayoutKind::Row;
    const bool spansHeight = FillsHeight(anchor) || _owner._layout == LayoutKind::Column;
    const Anchor spanning =
        spansWidth ? (spansHeight ? Anchor::Fill : Anchor::FillX) : (spansHeight ? Anchor::FillY : Anchor::Center);
    // The size follows the spanning anchor but the position follows the child's own. In a row, a
    // child anchored to Center is as wide as its slot, keeps its preferred height and is centred
    // vertically.
    const Vec2 size = SizeIn(child, room.Size(), child._ignoreLayout ? anchor : spanning, LimitFor(child, room.Size()));
    child.MoveHome(AlignedIn(room, size, anchor).Min + size * child._pivot);
    child.Resize(size);
}

Vec2 WidgetLayout::SizeIn(Widget& child, Vec2 room, Anchor anchor, Vec2 limit) {
    const float offered = FillsWidth(anchor) ? room.X : limit.X;
    const float width = FillsWidth(anchor) ? room.X : child.PreferredSize(offered).X;
    // The height is asked for at the same offered width as the width was, so that wrapped text is
    // measured for the line length it gets.
    const float height = FillsHeight(anchor) ? room.Y : std::min(child.PreferredSize(offered).Y, limit.Y);
    return Limited(child, {width, height});
}

Vec2 WidgetLayout::Limited(const Widget& widget, Vec2 size) {
    const auto limit = [](float length, float least, float most) {
        // A maximum of 0 means none, and the minimum wins over the maximum: a length of 40 with a
        // least of 50 and a most of 30 becomes 50. A fixed side ignores both.
        return std::max(most > 0 ? std::min(length, most) : length, least);
    };
    return {widget.FixedWidth().value_or(limit(size.X, widget._minSize.X, widget._maxSize.X)),
            widget.FixedHeight().value_or(limit(size.Y, widget._minSize.Y, widget._maxSize.Y))};
}

} // namespace brackwold
