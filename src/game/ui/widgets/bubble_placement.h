#pragma once

#include "base/math/rect.h"

#include <span>

namespace brackwold {

/// The side of its target on which a bubble stands.
enum class BubbleSide { Above, Below, Right, Left };

struct BubblePlace {
    Rect Bubble;
    BubbleSide Side = BubbleSide::Above;
};

struct BubbleRoom {
    /// In canvas units: what the bubble must stay inside, and what it points at.
    Rect Screen;
    Rect Target;
    /// Between the target and the bubble's near edge, which the tail crosses.
    float Gap = 0;
    /// How far the bubble floats up, where it must also stay on the screen. Less than the gap.
    float Bob = 0;
    /// What else is shown, and best left uncovered.
    std::span<const Rect> KeepClear;
};

/// Puts a bubble of that size beside its target, inside the screen and never on the target. Of the sides where it
/// fits it takes the one where it covers least of what else is shown, in the order of `BubbleSide` when they are
/// equal. Where it fits on no side, as beside a target that fills the screen, it takes the side with the most room
/// and is pushed onto the screen.
BubblePlace PlaceBubble(Vec2 size, const BubbleRoom& room);

/// Where, along the edge of the bubble that faces its target, the tail points at the target, kept `margin` away from
/// the corners: an X for a bubble above or below, else a Y.
float TailAlongEdge(const BubblePlace& place, const Rect& target, float margin);

} // namespace brackwold
