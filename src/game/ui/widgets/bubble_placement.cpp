#include "game/ui/widgets/bubble_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brackwold {

namespace {

constexpr std::array Sides{BubbleSide::Above, BubbleSide::Below, BubbleSide::Right, BubbleSide::Left};

bool IsVertical(BubbleSide side) {
    return side == BubbleSide::Above || side == BubbleSide::Below;
}

/// Centred on the target along the edge, then slid onto the screen; the other way it only touches the gap.
Rect Beside(BubbleSide side, Vec2 size, const BubbleRoom& room) {
    const Rect& screen = room.Screen;
    const Rect& target = room.Target;
    const auto slide = [](float centre, float half, float low, float high) {
        return low + half > high - half ? (low + high) / 2 : std::clamp(centre, low + half, high - half);
    };
    Vec2 centre;
    switch (side) {
    case BubbleSide::Above: centre = {0, target.Max.Y + room.Gap + size.Y / 2}; break;
    case BubbleSide::Below: centre = {0, target.Min.Y - room.Gap - size.Y / 2}; break;
    case BubbleSide::Right: centre = {target.Max.X + room.Gap + size.X / 2, 0}; break;
    case BubbleSide::Left: centre = {target.Min.X - room.Gap - size.X / 2, 0}; break;
    }
    if (IsVertical(side))
        centre.X = slide(target.Center().X, size.X / 2, screen.Min.X, screen.Max.X);
    else
        centre.Y = slide(target.Center().Y, size.Y / 2, screen.Min.Y, screen.Max.Y);
    return Rect::FromCenter(centre, size);
}

/// The rectangle that the bubble sweeps as it floats up.
Rect Swept(const Rect& bubble, float bob) {
    return {bubble.Min, bubble.Max + Vec2::Up() * bob};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Min.X >= outer.Min.X && inner.Min.Y >= outer.Min.Y && inner.Max.X <= outer.Max.X &&
           inner.Max.Y <= outer.Max.Y;
}

float Room(BubbleSide side, const BubbleRoom& room) {
    switch (side) {
    case BubbleSide::Above: return room.Screen.Max.Y - room.Target.Max.Y;
    case BubbleSide::Below: return room.Target.Min.Y - room.Screen.Min.Y;
    case BubbleSide::Right: return room.Screen.Max.X - room.Target.Max.X;
    case BubbleSide::Left: return room.Target.Min.X - room.Screen.Min.X;
    }
    return 0;
}

float Covered(const Rect& bubble, std::span<const Rect> keepClear) {
    float area = 0;
    for (const Rect& shown : keepClear) {
        const Rect common = bubble.Intersection(shown);
        if (!common.IsEmpty())
            area += common.Width() * common.Height();
    }
    return area;
}

/// Pushes a rectangle onto the screen, as far as it is smaller than the screen.
Rect OntoScreen(Rect bubble, const Rect& screen) {
    Vec2 shift{};
    shift.X = std::max(screen.Min.X - bubble.Min.X, 0.0f) - std::max(bubble.Max.X - screen.Max.X, 0.0f);
    shift.Y = std::max(screen.Min.Y - bubble.Min.Y, 0.0f) - std::max(bubble.Max.Y - screen.Max.Y, 0.0f);
    return {bubble.Min + shift, bubble.Max + shift};
}

} // namespace

BubblePlace PlaceBubble(Vec2 size, const BubbleRoom& room) {
    std::optional<BubblePlace> best;
    float bestCovered = 0;
    for (const BubbleSide side : Sides) {
        const Rect bubble = Beside(side, size, room);
        if (!Inside(Swept(bubble, room.Bob), room.Screen))
            continue;
        const float covered = Covered(bubble, room.KeepClear);
        if (!best || covered < bestCovered) {
            best = BubblePlace{bubble, side};
            bestCovered = covered;
        }
    }
    if (best)
        return *best;

    const BubbleSide roomiest =
        *std::ranges::max_element(Sides, {}, [&room](BubbleSide side) { return Room(side, room); });
    return {OntoScreen(Beside(roomiest, size, room), room.Screen), roomiest};
}

float TailAlongEdge(const BubblePlace& place, const Rect& target, float margin) {
    const Rect& bubble = place.Bubble;
    const auto along = [margin](float point, float low, float high) {
        return low + margin > high - margin ? (low + high) / 2 : std::clamp(point, low + margin, high - margin);
    };
    return IsVertical(place.Side) ? along(target.Center().X, bubble.Min.X, bubble.Max.X)
                                  : along(target.Center().Y, bubble.Min.Y, bubble.Max.Y);
}

} // namespace brackwold
