#pragma once

#include "engine/render/drawable.h"

namespace brackwold {

/// A shape that needs no art and is sharp at any size. Its border lies inside its edge, and the drawable's own
/// colour tints and fades fill and border alike.
class PlainShape : public Drawable {
public:
    COMPONENT(PlainShape, SetFillColor, SetBorderColor, SetBorderWidth, _softness);

    void SetFillColor(Color color) { _fill = color; }
    void SetBorderColor(Color color) { _border = color; }
    void SetBorderWidth(float width) { _borderWidth = width; }

protected:
    ShapePaint CurrentShapePaint() const;

private:
    Color _fill;
    Color _border;
    float _borderWidth = 0;
    float _softness = 0;
};

/// A disc; a ring with an inner radius; a sector, centred on the node's X axis, with an arc under 360 degrees.
///
///     <Disc radius="3" fillColor="#f0484f40" borderColor="#f0484f" borderWidth="0.1" sortingLayer="shadow"/>
class Disc final : public PlainShape {
public:
    COMPONENT(Disc, _radius, _innerRadius, _arc);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override { return Rect{}.Expanded(_radius); }

private:
    float _radius = 0.5f;
    float _innerRadius = 0;
    float _arc = 360;
};

/// A box whose pivot, from (0, 0) at the bottom left to (1, 1), stands on the node.
class RoundedBox final : public PlainShape {
public:
    COMPONENT(RoundedBox, _size, _pivot, _cornerRadius);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Draw(DrawList& list, const Affine& transform) override;
    std::optional<Rect> LocalBounds() const override { return Rect{-_pivot * _size, (Vec2::One() - _pivot) * _size}; }

private:
    Vec2 _size = Vec2::One();
    Vec2 _pivot{0.5f, 0.5f};
    float _cornerRadius = 0;
};

} // namespace brackwold
