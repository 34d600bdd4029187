#include "game/run/hud/floating_text/damage_scatter.h"

#include <algorithm>
#include <limits>

namespace brackwold {

namespace {

/// Between a number and one that it is put right above or below, in field units.
constexpr float StackGap = 0.05f;

// Apart on either axis is apart: numbers one above the other read as two, as do numbers side by side with a gap.
float Clearance(const Rect& box, std::span<const Rect> shown) {
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& other : shown) {
        const float apartX = std::max(other.Min.X - box.Max.X, box.Min.X - other.Max.X);
        const float apartY = std::max(other.Min.Y - box.Max.Y, box.Min.Y - other.Max.Y);
        nearest = std::min(nearest, std::max(apartX, apartY));
    }
    return nearest;
}

} // namespace

DamageScatter::Place DamageScatter::Next(Vec2 origin, float spread, const Rect& box, std::span<const Rect> shown) {
    Place best{.Clearance = std::numeric_limits<float>::lowest()};
    const auto consider = [&](Vec2 offset) {
        if (const float clearance = Clearance({box.Min + offset, box.Max + offset}, shown); clearance > best.Clearance)
            best = {origin + offset, clearance};
    };
    // Where the spread is full, as in a crowd, a number stands a little farther off rather than over another.
    for (const float reach : {spread, spread * FullSpreadFactor}) {
        for (int drawn = 0; drawn < Candidates; ++drawn)
            consider(_random.InsideUnitCircle() * reach);
        // Random points seldom find the last room between numbers: right above or below one, it reads apart too.
        const Vec2 center = box.Center();
        for (const Rect& other : shown) {
            for (const float side : {1.0f, -1.0f}) {
                const float height = (box.Size().Y + other.Size().Y) / 2 + StackGap;
                const Vec2 offset = Vec2{other.Center().X, other.Center().Y + side * height} - center;
                if (offset.LengthSquared() <= reach * reach)
                    consider(offset);
            }
        }
        if (best.Clearance >= 0)
            break;
    }
    return best;
}

} // namespace brackwold
