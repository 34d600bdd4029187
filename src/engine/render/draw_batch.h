#pragma once

#include "base/math/affine.h"
#include "base/math/rect.h"

#include <array>
#include <cstdint>

namespace brackwold {

class Texture;
struct Sprite;

/// Which branch of the shader colours a quad, and so what its `Accent` and `Parameters` mean.
enum class Shading : std::uint8_t {
    /// Accent: the fill, with its phase as alpha. No parameters.
    Sprite,
    /// As `Sprite`, with the parameters dissolve, shine, grey and a quarter of the brightness.
    SpriteWithEffects,
    /// Accent: the outline. Parameters: outline width, weight, softness.
    Glyph,
    /// Accent: the border. Parameters: border width, softness, corner radius, short side; all over the long half side.
    Box,
    /// Accent: the border. Parameters: border width, softness, inner radius, all over the radius; share of a turn.
    Disc,
};

/// A corner as the shader reads it. Integers stand for 0..1 over their range, but for `Slot` and `Kind`.
struct DrawVertex {
    static constexpr std::uint8_t NoTexture = 255;

    Vec2 Position;
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint;
    std::array<std::uint8_t, 4> Accent;
    std::array<std::uint16_t, 4> Parameters;
    /// An index into the batch's textures.
    std::uint8_t Slot;
    Shading Kind;
    std::uint8_t Additive;
    /// How far along the path of a gleam this corner lies.
    std::uint8_t Along;
};

/// Bottom left, bottom right, top right, top left.
using DrawQuad = std::array<DrawVertex, 4>;

/// Where a quad lies before its transformation, so that it can be placed again under another: an area, laid out from
/// its first corner along the transformed axes, or four corners, each transformed.
struct QuadPlace {
    /// For an area, its first corner and its size.
    std::array<Vec2, 4> Local;
    bool IsArea = false;

    /// Where the corners land. A quad placed again lands where one added under `transform` would, to the bit.
    std::array<Vec2, 4> Corners(const Affine& transform) const {
        if (!IsArea) {
            return {transform.ApplyToPoint(Local[0]), transform.ApplyToPoint(Local[1]),
                    transform.ApplyToPoint(Local[2]), transform.ApplyToPoint(Local[3])};
        }
        const Vec2 origin = transform.ApplyToPoint(Local[0]);
        const Vec2 across = transform.XAxis * Local[1].X;
        const Vec2 up = transform.YAxis * Local[1].Y;
        return {origin, origin + across, origin + across + up, origin + up};
    }
};

/// A sprite, stretched over an area but for its border, whose alpha decides how much of what follows shows.
struct DrawMask {
    const Sprite* Shape = nullptr;
    Affine Transform;
    Rect Area;
    float BorderScale = 1;
    /// Cuts a hole instead.
    bool Inverted = false;

    bool operator==(const DrawMask&) const = default;
};

/// What all quads of a draw call share.
struct DrawState {
    Rect View;
    Rect Clip;
    /// The area that fades at its edges. It differs from `Clip` where an outer clip cuts into it.
    Rect SoftArea;
    Vec2 Softness;
    DrawMask Mask;

    bool operator==(const DrawState&) const = default;
};

/// A run of quads that takes one draw call.
struct DrawBatch {
    static constexpr int MaxTextures = 8;

    DrawState State;
    std::array<const Texture*, MaxTextures> Textures{};
    int TextureCount = 0;
    int FirstQuad = 0;
    int QuadCount = 0;
};

/// The smallest upright rectangle that holds a transformed one.
inline Rect TransformedBounds(const Affine& transform, const Rect& area) {
    const Vec2 x = transform.XAxis * area.Width();
    const Vec2 y = transform.YAxis * area.Height();
    return Rect::FromCenter(transform.ApplyToPoint(area.Center()),
                            {std::abs(x.X) + std::abs(y.X), std::abs(x.Y) + std::abs(y.Y)});
}

} // namespace brackwold
