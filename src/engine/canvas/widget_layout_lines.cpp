/*
 * Divides a length among children and breaks them into lines. RowLine and ColumnHeights turn each
 * child into a claim, and ShareOut first cuts the claims that may yield, then gives what is left
 * to those that grow. WrappedLines chooses between equal grid cells and a flow of lines that fill
 * up in turn. A Line holds a span into `_children`, so it must not outlive its WidgetLayout.
 */
#include "engine/canvas/widget.h"
#include "engine/canvas/widget_layout.h"

#include <algorithm>
#include <numeric>

namespace brackwold {

namespace {

/// Sums of widths differ in their last bits from the width that was measured for them, which must not wrap a line.
constexpr float FitTolerance = 0.01f;

/// What one child of a row or a column asks of its length.
struct Claim {
    // Includes the margins. A child that grows claims its margins alone and gets the rest through
    // Share.
    float Length = 0;
    /// Of what is left once all have their lengths.
    float Share = 0;
    // Whether the length may be cut when the claims do not fit.
    bool Yields = false;
};

/// The greatest length such that, with no yielding claim longer than it, all claims add up to no more than `total`.
float YieldLevel(std::span<const Claim> claims, float total) {
    std::vector<float> yielding;
    for (const Claim& claim : claims) {
        if (claim.Yields)
            yielding.push_back(claim.Length);
        else
            total -= claim.Length;
    }
    // Shortest first, so that each claim that fits leaves more for the longer ones. With 100 for
    // claims of 20, 50 and 60, the level starts at 33.3; 20 fits, the level rises to 40, and the
    // other two are cut to 40.
    std::ranges::sort(yielding);
    for (std::size_t i = 0; i < yielding.size(); ++i) {
        const float level = total / static_cast<float>(yielding.size() - i);
        if (yielding[i] > level + FitTolerance)
            return std::max(level, 0.0f);
        total -= yielding[i];
    }
    // Everything fits, and an infinite level cuts nothing in ShareOut.
    return std::numeric_limits<float>::infinity();
}

std::vector<float> ShareOut(std::span<const Claim> claims, float total) {
    const float level = YieldLevel(claims, total);
    std::vector<float> lengths;
    float shares = 0;
    for (const Claim& claim : claims) {
        lengths.push_back(claim.Yields ? std::min(claim.Length, level) : claim.Length);
        total -= lengths.back();
        shares += claim.Share;
    }
    // With 70 left and shares of 1 and 3, the claims gain 17.5 and 52.5. When the total is already
    // overrun, nothing is added.
    if (shares > 0 && total > 0)
        for (std::size_t i = 0; i < claims.size(); ++i)
            lengths[i] += total * claims[i].Share / shares;
    return lengths;
}

} // namespace

std::vector<float> WidgetLayout::ColumnHeights(Vec2 room) const {
    std::vector<Claim> claims;
    for (Widget* child : _children) {
        // A growing child is not asked for its own height here, although MeasureChildren does
        // count it. Under an owner that clips no child yields, so the column may run past its
        // room.
        if (child->_grow > 0)
            claims.push_back({child->_margin.Size().Y, child->_grow});
        else
            claims.push_back({OuterSize(*child, room.X).Y, 0, !child->FixedHeight() && !_owner._clip});
    }
    return ShareOut(claims, room.Y - Gaps(claims.size(), _owner._gap.Y));
}

WidgetLayout::Line WidgetLayout::RowLine(float width, bool letsGrow) const {
    std::vector<Claim> claims;
    for (Widget* child : _children) {
        // Without growth, the child asks for its preferred width like the others and may be cut
        // like them.
        if (letsGrow && child->_grow > 0)
            claims.push_back({child->_margin.Size().X, child->_grow});
        else
            claims.push_back({OuterSize(*child, UnlimitedWidth).X, 0, !child->FixedWidth()});
    }
    return MakeLine(_children, ShareOut(claims, width - Gaps(claims.size(), _owner._gap.X)));
}

std::vector<WidgetLayout::Line> WidgetLayout::WrappedLines(float width, bool letsGrow) const {
    return _owner._layout == LayoutKind::Grid ? GridLines(width, letsGrow) : FlowLines(width);
}

std::vector<WidgetLayout::Line> WidgetLayout::GridLines(float width, bool letsGrow) const {
    const float gap = _owner._gap.X;
    Vec2 cell = _owner._cellSize;
    if (cell.X == 0)
        for (Widget* child : _children)
            cell.X = std::max(cell.X, OuterSize(*child, width).X);

    // Adding one gap to the width pays for the gap that the last cell lacks: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. There is at least one column, however narrow the room.
    const int fitting = std::max(FloorToInt((width + gap + FitTolerance) / (cell.X + gap)), 1);
    const auto columns = static_cast<std::size_t>(_owner._columns > 0 ? _owner._columns : fitting);
    const float widest = std::max(width - Gaps(columns, gap), 0.0f) / static_cast<float>(columns);
    // A width set by `_cellSize` is kept even if the cells overflow. Otherwise cells stretch only
    // while arranging, so a grid does not measure wider than its children ask.
    if (_owner._cellSize.X == 0)
        cell.X = letsGrow && FillsWidth(_owner.Align()) ? widest : std::min(cell.X, widest);
    // Must follow the final cell width, on which the heights depend. All cells share the tallest
    // height.
    if (cell.Y == 0)
        for (Widget* child : _children)
            cell.Y = std::max(cell.Y, OuterSize(*child, cell.X).Y);

    std::vector<Line> lines;
    for (std::size_t first = 0; first < _children.size(); first += columns) {
        const std::size_t count = std::min(columns, _children.size() - first);
        lines.push_back({std::span(_children).subspan(first, count),
                         std::vector(count, cell.X),
                         {cell.X * static_cast<float>(count) + Gaps(count, gap), cell.Y}});
    }
    return lines;
}

std::vector<WidgetLayout::Line> WidgetLayout::FlowLines(float width) const {
    std::vector<Line> lines;
    for (std::span<Widget* const> rest = _children; !rest.empty();) {
        std::vector<float> widths;
        float used = 0;
        for (Widget* child : rest) {
            const float childWidth = OuterSize(*child, width).X;
            // The first child of a line is taken however wide it is, so each round uses up at
            // least one child and the loop ends. `used` already holds the gap before the next
            // child.
            if (!widths.empty() && used + childWidth > width + FitTolerance)
                break;
            widths.push_back(childWidth);
            used += childWidth + _owner._gap.X;
        }
        // Read before the widths are moved away.
        const std::size_t count = widths.size();
        lines.push_back(MakeLine(rest.first(count), std::move(widths)));
        rest = rest.subspan(count);
    }
    return lines;
}

WidgetLayout::Line WidgetLayout::MakeLine(std::span<Widget* const> children, std::vector<float> widths) const {
    Vec2 size{std::accumulate(widths.begin(), widths.end(), Gaps(children.size(), _owner._gap.X)), 0};
    for (std::size_t i = 0; i < children.size(); ++i)
        size.Y = std::max(size.Y, OuterSize(*children[i], widths[i] + FitTolerance).Y);
    return {children, std::move(widths), size};
}

Vec2 WidgetLayout::SizeOf(std::span<const Line> lines) const {
    Vec2 size{0, Gaps(lines.size(), _owner._gap.Y)};
    for (const Line& line : lines)
        size = {std::max(size.X, line.Size.X), size.Y + line.Size.Y};
    return size;
}

float WidgetLayout::Gaps(std::size_t count, float gap) {
    // The check also keeps a count of zero from wrapping around when 1 is taken off.
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

} // namespace brackwold
