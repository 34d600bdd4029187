/*
 * Keeps a rectangle as two corners and derives everything else from them on each call. Nothing
 * orders the corners, so a rectangle can be inverted, and Intersection relies on that to express
 * "no overlap".
 */
#pragma once

#include "base/math/vec2.h"

#include <algorithm>

namespace brackwold {

/// An axis-aligned rectangle, from its bottom-left corner to its top-right one.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }

    /// The edges count as inside.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    // Shared edges count: 0..2 and 2..4 overlap in X, though their Intersection has no width and
    // IsEmpty is true for it.
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X <= other.Max.X && other.Min.X <= Max.X && Min.Y <= other.Max.Y && other.Min.Y <= Max.Y;
    }
    // Needs Min <= Max on both axes, because std::clamp is undefined for reversed bounds.
    constexpr Vec2 ClosestPoint(Vec2 point) const {
        return {std::clamp(point.X, Min.X, Max.X), std::clamp(point.Y, Min.Y, Max.Y)};
    }

    /// Moves every edge outwards; a negative margin shrinks.
    constexpr Rect Expanded(float margin) const { return {Min - Vec2::Uniform(margin), Max + Vec2::Uniform(margin)}; }
    // Disjoint inputs give Max below Min, which IsEmpty reports.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace brackwold
