#pragma once

#include "base/math/rect.h"

#include <string>

namespace brackwold {

class Texture;

/// The margins of a sprite that keep their size when it is stretched.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A named piece of an atlas page. Sprites belong to the `SpriteCatalog`, and keep their address while it lives.
struct Sprite {
    std::string Name;
    const Texture* Page = nullptr;
    /// `Min` is what shows at the sprite's bottom-left corner, so its Y is the greater one.
    Rect Uv;
    /// The natural size: field units for art on the field, canvas pixels for the user interface.
    Vec2 Size;
    /// The point that stands on the node, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    /// In the unit of `Size`.
    SpriteBorder Border;

    constexpr Rect Bounds() const { return BoundsAt(Size); }
    constexpr Rect BoundsAt(Vec2 size) const { return {-Pivot * size, (Vec2::One() - Pivot) * size}; }
    constexpr bool HasBorder() const { return Border != SpriteBorder{}; }

    /// The texture coordinates of a point given from (0, 0) at the bottom left to (1, 1).
    constexpr Vec2 UvAt(Vec2 fraction) const { return Uv.Min + Uv.Size() * fraction; }
};

} // namespace brackwold
