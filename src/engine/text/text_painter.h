#pragma once

#include "base/math/affine.h"
#include "base/math/color.h"

#include <vector>

namespace brackwold {

class Assets;
class DrawList;
class TextLayout;
struct GlyphPicture;
struct PlacedElement;
struct Sprite;
struct TextFormat;

/// The dark edge of a text. Lengths are in ems, so that it keeps its look at any size.
struct TextEdge {
    /// The width that titles have, and that a font tag gives to a text with no outline of its own.
    static constexpr float UsualOutline = 0.1f;

    float Outline = 0;
    /// How far below the text its shadow lies.
    float Shadow = 0;
    Color Ink = Color::FromRgb(0x1d1530);

    bool operator==(const TextEdge&) const = default;
};

/// Turns an arranged text into quads. All shadows and outlines are drawn before any face, so that a thick outline
/// never eats into the letter beside it.
class TextPainter {
public:
    /// Finds the picture of every element. Call it whenever the layout has changed.
    void Prepare(const TextLayout& layout, Assets& assets);

    /// `color` is that of the text outside colour tags; its alpha fades everything.
    void Draw(DrawList& list, const Affine& transform, const TextLayout& layout, Color color,
              const TextEdge& edge) const;

private:
    /// At most one of the two is set.
    struct Picture {
        const GlyphPicture* Letter = nullptr;
        const Sprite* Icon = nullptr;
    };

    void DrawEdges(DrawList& list, const Affine& transform, const TextLayout& layout, float alpha,
                   const TextEdge& edge) const;

    std::vector<Picture> _pictures;
};

} // namespace brackwold
