#include "engine/canvas/widget.h"
#include "engine/canvas/widget_layout.h"

#include <algorithm>
#include <numeric>

namespace brackwold {

namespace {

/// Sums of widths differ in their last bits from the width that was measured for them, which must not wrap a line.
constexpr float FitTolerance = 0.01f;

/// The greatest width such that, with none wider than it, the given widths add up to no more than `total`.
float LevelWidth(std::vector<float> widths, float total) {
    std::ranges::sort(widths);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const float level = total / static_cast<float>(widths.size() - i);
        if (widths[i] > level + FitTolerance)
            return std::max(level, 0.0f);
        total -= widths[i];
    }
    return UnlimitedWidth;
}

} // namespace

WidgetLayout::Line WidgetLayout::RowLine(float width, bool letsGrow) const {
    const auto grows = [&](const Widget& child) { return letsGrow && child._grow > 0; };
    float spare = width - Gaps(_children.size(), _owner._gap.X);
    float shares = 0;
    std::vector<float> widths;
    std::vector<float> yielding;
    for (Widget* child : _children) {
        widths.push_back(grows(*child) ? child->_margin.Size().X : OuterSize(*child, UnlimitedWidth).X);
        shares += grows(*child) ? child->_grow : 0;
        if (grows(*child) || child->FixedWidth())
            spare -= widths.back();
        else
            yielding.push_back(widths.back());
    }

    const float level = LevelWidth(yielding, spare);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (!grows(*_children[i]) && !_children[i]->FixedWidth()) {
            widths[i] = std::min(widths[i], level);
            spare -= widths[i];
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (grows(*_children[i]))
            widths[i] += std::max(spare, 0.0f) * _children[i]->_grow / shares;
    return MakeLine(_children, std::move(widths));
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

    const int fitting = std::max(FloorToInt((width + gap + FitTolerance) / (cell.X + gap)), 1);
    const auto columns = static_cast<std::size_t>(_owner._columns > 0 ? _owner._columns : fitting);
    const float widest = std::max(width - Gaps(columns, gap), 0.0f) / static_cast<float>(columns);
    if (_owner._cellSize.X == 0)
        cell.X = letsGrow && FillsWidth(_owner.Align()) ? widest : std::min(cell.X, widest);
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
            if (!widths.empty() && used + childWidth > width + FitTolerance)
                break;
            widths.push_back(childWidth);
            used += childWidth + _owner._gap.X;
        }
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
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

} // namespace brackwold
