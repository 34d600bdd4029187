#pragma once

#include "base/math/rect.h"
#include "base/records/named_enum.h"

#include <limits>
#include <string>

namespace brackwold {

/// The width offered to content that may be as wide as it likes.
inline constexpr float UnlimitedWidth = std::numeric_limits<float>::infinity();

/// Where something sits in a larger rectangle. FillTop spans the width at the top, FillLeft the height on the left,
/// FillX and FillY span through the middle. Templates write "top-left", "fill-x".
NAMED_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillX, FillY,
           FillTop, FillBottom, FillLeft, FillRight);

/// How a widget arranges its children: over one another, side by side, downwards, in equal cells, or in lines that
/// wrap.
NAMED_ENUM(LayoutKind, Overlay, Row, Column, Grid, Flow);

/// The point of a rectangle that an anchor names, from (0, 0) at the bottom left to (1, 1).
Vec2 FractionOf(Anchor anchor);
bool FillsWidth(Anchor anchor);
bool FillsHeight(Anchor anchor);

/// A rectangle of the given size at the anchor's point of the slot.
Rect AlignedIn(const Rect& slot, Vec2 size, Anchor anchor);

/// Distances inwards from four edges. Templates write "all", "horizontal,vertical" or "left,top,right,bottom".
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets Uniform(float all) { return {all, all, all, all}; }

    static Insets FromStored(const std::string& text);
    std::string ToStored() const;

    constexpr Vec2 Size() const { return {Left + Right, Top + Bottom}; }
    constexpr Rect Shrink(const Rect& outer) const {
        return {outer.Min + Vec2{Left, Bottom}, outer.Max - Vec2{Right, Top}};
    }
    constexpr bool operator==(const Insets&) const = default;
};

} // namespace brackwold
