/*
 * Turns a laid-out text into draw calls in two steps that share one list of pictures. `Prepare`
 * fills that list with an entry for each placed element, and `Draw` walks it beside the layout's
 * elements, first for the edges and then for the faces. The two are matched by index alone, so
 * `Draw` must get the layout that was last prepared, unchanged since.
 */
#include "engine/text/text_painter.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/text/font_library.h"
#include "engine/text/inline_sprite_table.h"
#include "engine/text/text_layout.h"

namespace brackwold {

namespace {

/// Leaves the edge of a distance field some room to be smoothed in.
constexpr float WidestOutline = GlyphAtlas::Reach * 0.8f;

// The picture's area is in ems from the pen, so the element's size scales both the area and the
// drop. A drop of 0.05 at size 40 lowers the letter by 2.
void AddLetter(DrawList& list, const Affine& transform, const GlyphPicture& picture, const PlacedElement& placed,
               float drop, const GlyphPaint& paint) {
    const Vec2 pen = placed.Position - Vec2{0, drop * placed.Size};
    const Rect area{pen + picture.Area.Min * placed.Size, pen + picture.Area.Max * placed.Size};
    list.AddGlyph(transform, *picture.Page, area, picture.Uv, paint);
}

// The longer side takes the element's size and the other keeps its proportion: a 64 by 32 sprite
// at size 40 becomes 40 by 20.
void AddIcon(DrawList& list, const Affine& transform, const Sprite& sprite, const PlacedElement& placed, Color tint) {
    const Vec2 size = sprite.Size * (placed.Size / std::max(sprite.Size.X, sprite.Size.Y));
    list.AddSprite(transform, sprite, Rect::FromCenter(placed.Position, size), {.Tint = tint});
}

float AlphaOf(const TextFormat& format) {
    return format.Alpha * (format.Tint ? format.Tint->A : 1);
}

} // namespace

void TextPainter::Prepare(const TextLayout& layout, Assets& assets) {
    FontLibrary& fonts = assets.Shared<FontLibrary>();
    // Every entry starts empty again, so no pointer from an earlier text survives. The pointers
    // set below are borrowed and must stay valid until the last `Draw` that uses them.
    _pictures.assign(layout.Elements().size(), {});
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        const PlacedElement& placed = layout.Elements()[i];
        if (placed.Shape)
            _pictures[i].Letter = &fonts.GetPicture(*placed.Shape);
        else
            _pictures[i].Icon =
                assets.Shared<InlineSpriteTable>().Get(layout.Text().Sprites[placed.Element.Sprite].Key);
    }
}

void TextPainter::Draw(DrawList& list, const Affine& transform, const TextLayout& layout, Color color,
                       const TextEdge& edge) const {
    DrawEdges(list, transform, layout, color.A, edge);
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        const PlacedElement& placed = layout.Elements()[i];
        const TextFormat& format = layout.Text().Formats[placed.Element.Format];
        // `WithAlpha` replaces the tint's own alpha, which `AlphaOf` has already multiplied in, so
        // it counts once: a text at 0.5 with a tint at 0.8 gives 0.4.
        const Color face = format.Tint.value_or(color).WithAlpha(color.A * AlphaOf(format));
        if (_pictures[i].Letter) {
            AddLetter(list, transform, *_pictures[i].Letter, placed, 0, {.Face = face});
        } else if (_pictures[i].Icon) {
            // An untinted sprite keeps its own colours but still fades with the text around it.
            const bool tinted = layout.Text().Sprites[placed.Element.Sprite].Tinted;
            AddIcon(list, transform, *_pictures[i].Icon, placed, tinted ? face : Color::White().WithAlpha(face.A));
        }
    }
}

void TextPainter::DrawEdges(DrawList& list, const Affine& transform, const TextLayout& layout, float alpha,
                            const TextEdge& edge) const {
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        const PlacedElement& placed = layout.Elements()[i];
        const TextFormat& format = layout.Text().Formats[placed.Element.Format];
        // The format's outline only fills in for a missing one: an edge of 0.05 stays 0.05 even
        // where the format asks for an outline.
        const float outline = edge.Outline == 0 && format.Outlined ? TextEdge::UsualOutline : edge.Outline;
        if (!_pictures[i].Letter || (outline == 0 && edge.Shadow == 0))
            continue;

        // The ink lies in overlapping layers under the face. It fades faster, or fading text would turn dark.
        const float opacity = alpha * AlphaOf(format);
        // At half opacity the face keeps 0.5 of its alpha and the ink 0.25. The cap on the outline
        // holds the weight to 0.4 at most.
        const GlyphPaint ink{.Face = edge.Ink.WithAlpha(edge.Ink.A * opacity * opacity * list.Opacity()),
                             .Weight = std::min(outline, WidestOutline) / (2 * GlyphAtlas::Reach)};
        // The shadow shares the outline's weight, so it is as wide as the outlined letter. It goes
        // first, so that the letter's own outline covers it.
        if (edge.Shadow != 0)
            AddLetter(list, transform, *_pictures[i].Letter, placed, edge.Shadow, ink);
        if (outline != 0)
            AddLetter(list, transform, *_pictures[i].Letter, placed, 0, ink);
    }
}

} // namespace brackwold
