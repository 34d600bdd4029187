#pragma once

#include "base/math/color.h"
#include "base/math/vec2.h"

namespace brackwold {

/// How a sprite is coloured. The default shows it as it was drawn. Any mix of effects costs no extra draw call.
struct Paint {
    /// Multiplies the sprite.
    Color Tint;
    /// Covers the sprite, by `FillPhase` from 0 to 1: the flash of a hit, the blue of frost.
    Color FillColor;
    float FillPhase = 0;
    /// Burns the sprite away, from 0 (whole) to 1 (gone).
    float Dissolve = 0;
    /// From 0 (full colour) to 1.
    float Grey = 0;
    /// Where a slanted gleam stands. It enters just above 0 and has left at 1.
    float Shine = 0;
    /// Multiplies the colours, from 0 to 4.
    float Brightness = 1;
    /// Adds light to what lies below instead of covering it.
    bool Additive = false;

    bool operator==(const Paint&) const = default;
};

/// Both at once: tints and brightness multiply, and of the other effects the stronger one holds.
inline Paint Combine(const Paint& a, const Paint& b) {
    return {.Tint = a.Tint * b.Tint,
            .FillColor = a.FillPhase > b.FillPhase ? a.FillColor : b.FillColor,
            .FillPhase = std::max(a.FillPhase, b.FillPhase),
            .Dissolve = std::max(a.Dissolve, b.Dissolve),
            .Grey = std::max(a.Grey, b.Grey),
            .Shine = std::max(a.Shine, b.Shine),
            .Brightness = a.Brightness * b.Brightness,
            .Additive = a.Additive || b.Additive};
}

/// How a distance-field glyph is coloured. The texture holds 0.5 on the glyph's edge and more inside, and all widths
/// are differences of that value, so `Weight + OutlineWidth + Softness` must stay below 0.5. A drop shadow is the
/// same glyph drawn first, moved, with both colours dark.
struct GlyphPaint {
    Color Face;
    Color Outline = Color::Clear();
    float OutlineWidth = 0;
    /// Thickens the face.
    float Weight = 0;
    /// Blurs the outer edge.
    float Softness = 0;
};

/// How a plain shape is coloured. Widths are in the shape's own units; the border lies inside the edge.
struct ShapePaint {
    Color Fill;
    Color Border = Color::Clear();
    float BorderWidth = 0;
    /// How far inside the edge the shape takes to become opaque. At 0 the edge is sharp at any size.
    float Softness = 0;
    bool Additive = false;
};

} // namespace brackwold
