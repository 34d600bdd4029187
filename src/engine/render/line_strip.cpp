/*
 * Passes its stored points on to the ribbon's path drawing.
 */
#include "engine/render/line_strip.h"

namespace brackwold {

void LineStrip::SetPoint(int index, Vec2 point) {
    // Fills a gap with the new point: index 4 on two points adds 2, 3 and 4.
    if (index >= std::ssize(_points))
        _points.resize(index + 1, point);
    _points.at(index) = point;
}

void LineStrip::Draw(DrawList& list, const Affine& transform) {
    DrawPath(list, _local ? transform : Affine{}, _points, _closed);
}

template const ComponentType& ComponentTypeOf<LineStrip>();

} // namespace brackwold
