#include "game/ui/widgets/bubble_placement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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

/// The strip that the tail crosses, straight between the target and the bubble.
Rect Between(BubbleSide side, const Rect& bubble, const Rect& target) {
    const float left = std::max(bubble.Min.X, target.Min.X), right = std::min(bubble.Max.X, target.Max.X);
    const float bottom = std::max(bubble.Min.Y, target.Min.Y), top = std::min(bubble.Max.Y, target.Max.Y);
    switch (side) {
    case BubbleSide::Above: return {{left, target.Max.Y}, {right, bubble.Min.Y}};
    case BubbleSide::Below: return {{left, bubble.Max.Y}, {right, target.Min.Y}};
    case BubbleSide::Right: return {{target.Max.X, bottom}, {bubble.Min.X, top}};
    case BubbleSide::Left: return {{bubble.Max.X, bottom}, {target.Min.X, top}};
    }
    return {};
}

/// A caption that stands in the gap, as one over its button does, would lie under the tail: the bubble steps past
/// it and keeps the whole gap beyond it. Only a line or two of text, no deeper than twice the gap, counts as a
/// caption; a larger neighbour, such as a button, is one that the bubble covers or not.
Rect PastTheGap(BubbleSide side, Rect bubble, const BubbleRoom& room) {
    for (std::size_t step = 0; step < room.KeepClear.size(); ++step) {
        const Rect gap = Between(side, bubble, room.Target);
        std::optional<float> farthest;
        for (const Rect& shown : room.KeepClear) {
            const float depth = IsVertical(side) ? shown.Height() : shown.Width();
            if (depth > 2 * room.Gap || gap.Intersection(shown).IsEmpty())
                continue;
            const float edge = side == BubbleSide::Above   ? shown.Max.Y
                               : side == BubbleSide::Below ? -shown.Min.Y
                               : side == BubbleSide::Right ? shown.Max.X
                                                           : -shown.Min.X;
            farthest = std::max(farthest.value_or(edge), edge);
        }
        if (!farthest)
            break;
        const float past = *farthest + room.Gap;
        Vec2 shift{};
        switch (side) {
        case BubbleSide::Above: shift.Y = past - bubble.Min.Y; break;
        case BubbleSide::Below: shift.Y = -past - bubble.Max.Y; break;
        case BubbleSide::Right: shift.X = past - bubble.Min.X; break;
        case BubbleSide::Left: shift.X = -past - bubble.Max.X; break;
        }
        bubble = {bubble.Min + shift, bubble.Max + shift};
    }
    return bubble;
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
    // What it covers, then how far it stands from its target.
    std::pair<float, float> bestCost;
    for (const BubbleSide side : Sides) {
        const Rect beside = Beside(side, size, room);
        const Rect bubble = PastTheGap(side, beside, room);
        if (!Inside(Swept(bubble, room.Bob), room.Screen))
            continue;
        const std::pair cost{Covered(bubble, room.KeepClear), (bubble.Center() - beside.Center()).Length()};
        if (!best || cost < bestCost) {
            best = BubblePlace{bubble, side};
            bestCost = cost;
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
