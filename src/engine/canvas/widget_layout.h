#pragma once

#include "base/math/rect.h"
#include "engine/canvas/placement.h"

#include <span>
#include <vector>

namespace brackwold {

class Widget;

/// The rules by which one widget measures and places its children. Widths are settled first and heights follow from
/// them, which is what wrapped text needs.
///
/// Every kind of layout only cuts its area into one slot for each child. How a child sits in its slot (margins,
/// anchor, limits) is the same for all of them.
class WidgetLayout {
public:
    static Vec2 Measure(Widget& widget, float maxWidth);
    static void Arrange(Widget& widget, const Rect& bounds);
    /// The size that an inactive child would have if it were alone in its parent.
    static Vec2 SizeWhileHidden(Widget& child, const Widget& parent);

private:
    /// Children that stand side by side, with the width of the slot of each.
    struct Line {
        std::span<Widget* const> Children;
        std::vector<float> Widths;
        Vec2 Size;
    };

    explicit WidgetLayout(Widget& owner);

    Vec2 MeasureChildren(float maxWidth) const;
    void ArrangeChildren(const Rect& area) const;
    void ArrangeColumn(const Rect& area) const;
    void ArrangeLine(const Line& line, const Rect& area) const;
    void ArrangeLines(const Rect& area) const;

    std::vector<float> ColumnHeights(Vec2 room) const;
    Line RowLine(float width, bool letsGrow) const;
    std::vector<Line> GridLines(float width, bool letsGrow) const;
    std::vector<Line> FlowLines(float width) const;
    std::vector<Line> WrappedLines(float width, bool letsGrow) const;
    Line MakeLine(std::span<Widget* const> children, std::vector<float> widths) const;
    Vec2 SizeOf(std::span<const Line> lines) const;
    static float Gaps(std::size_t count, float gap);

    Anchor AnchorOf(const Widget& child) const;
    /// The most that a child gets of a room without asking for a size.
    Vec2 LimitFor(const Widget& child, Vec2 room) const;
    Vec2 OuterSize(Widget& child, float slotWidth) const;
    void Place(Widget& child, const Rect& slot, Anchor anchor) const;
    static Vec2 SizeIn(Widget& child, Vec2 room, Anchor anchor, Vec2 limit);
    static Vec2 Limited(const Widget& widget, Vec2 size);

    Widget& _owner;
    std::vector<Widget*> _children;
    /// Those that take no room.
    std::vector<Widget*> _floating;
};

} // namespace brackwold
