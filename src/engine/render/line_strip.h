#pragma once

#include "engine/render/ribbon.h"

#include <vector>

namespace brackwold {

/// A line through points of the world, or of the node's own space when `local`. It starts with two, at the origin.
///
///     <LineStrip name="aim" width="0.3" color="#f0484f80" sortingLayer="shadow"/>
class LineStrip final : public Ribbon {
public:
    COMPONENT(LineStrip, _points, _local, _closed);

    std::span<const Vec2> Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    void SetEnds(Vec2 from, Vec2 to) { _points = {from, to}; }
    /// Lengthens the line where it has no such point yet.
    void SetPoint(int index, Vec2 point);

    void Draw(DrawList& list, const Affine& transform) override;

private:
    std::vector<Vec2> _points{Vec2{}, Vec2{}};
    bool _local = false;
    bool _closed = false;
};

extern template const ComponentType& ComponentTypeOf<LineStrip>();

} // namespace brackwold
