/*
 * Compares the world rectangles of widgets; asking for one brings its layout up to date first.
 */
#include "engine/canvas/ui_utility.h"

#include "base/math/positions.h"
#include "engine/canvas/widget.h"
#include "engine/render/camera.h"

namespace brackwold {

bool IsElementVisibleToCamera(const Camera& camera, const Widget& widget) {
    const Rect area = widget.WorldRect();
    const std::array<Vec2, 4> corners{area.Min, {area.Min.X, area.Max.Y}, area.Max, {area.Max.X, area.Min.Y}};
    const Rect view = camera.Bounds();
    return std::ranges::any_of(corners, [&](Vec2 corner) { return ContainsBounds(view, {corner, corner}); });
}

bool IsFullyInside(const Widget& inner, const Widget& outer) {
    const Rect area = inner.WorldRect();
    const Rect room = outer.WorldRect();
    // Strict at the right and top: in a room that ends at 100, an area ending at 100 fails.
    return ContainsBounds(room, area) && area.Max.X < room.Max.X && area.Max.Y < room.Max.Y;
}

bool IsCulled(const Widget& widget) {
    const Rect area = widget.WorldRect();
    for (const Widget* parent = widget.ParentWidget(); parent; parent = parent->ParentWidget()) {
        // The topmost widget counts whether it clips or not. A widget without a parent is never
        // culled.
        if ((parent->Clips() || !parent->ParentWidget()) && !parent->WorldRect().Overlaps(area))
            return true;
    }
    return false;
}

} // namespace brackwold
