#pragma once

#include "engine/canvas/image.h"
#include "engine/render/quad_cache.h"

namespace brackwold {

/// The way from a gradient's first colour to its second: downwards, rightwards, or from the middle to the corners.
NAMED_ENUM(GradientKind, Vertical, Horizontal, Radial);

/// An image of plain colour, which needs no sprite: `<Solid color="#231b3b" radius="24"/>`. With `colorTo` it is a
/// gradient, which has square corners and no border.
class Solid : public Image {
public:
    void SetBorderColor(Color color) { _borderColor = color; }
    /// From the image's own colour to this one.
    void SetGradient(Color to, GradientKind kind) {
        _colorTo = to;
        _gradient = kind;
    }

protected:
    void DrawContent(DrawList& list, const Affine& transform) override;
    bool BlocksByDefault() const override { return true; }

private:
    /// What the quads of a gradient follow, but for where it stands. A round one takes hundreds.
    struct DrawnGradient {
        Rect Area;
        Color From;
        Color To;
        GradientKind Kind;

        bool operator==(const DrawnGradient&) const = default;
    };

    void DrawGradient(DrawList& list, const Affine& transform, const Rect& area) const;
    /// For a point from (0, 0) at the bottom left to (1, 1).
    Color GradientAt(Vec2 fraction) const;

    std::optional<Color> _colorTo;
    GradientKind _gradient = GradientKind::Vertical;
    float _radius = 0;
    float _border = 0;
    Color _borderColor = Color::Black();
    QuadCache<DrawnGradient> _drawnGradient;

    COMPONENT(Solid, _colorTo, _gradient, _radius, _border, _borderColor);
};

} // namespace brackwold
