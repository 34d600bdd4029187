#pragma once

#include "base/math/rect.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace brackwold {

class Texture;
struct Glyph;

/// Where a glyph's distance field lies.
struct GlyphPicture {
    const Texture* Page = nullptr;
    Rect Uv;
    /// What the picture covers, in ems from the pen.
    Rect Area;
};

/// The distance fields of the glyphs drawn so far. One field serves every size, outline and shadow; it is made when
/// a renderer first looks at its page, so a game that shows no picture makes none.
class GlyphAtlas {
public:
    /// How far a field reaches beyond its glyph's edge, in ems. It limits the width of an outline.
    static constexpr float Reach = 0.1875f;

    GlyphAtlas();
    ~GlyphAtlas();

    /// Only reserves the glyph's place. The reference lasts as long as the atlas.
    const GlyphPicture& Get(const Glyph& glyph);

private:
    /// A glyph's block of pixels.
    struct Cell {
        const Glyph* Shape = nullptr;
        Texture* Page = nullptr;
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    GlyphPicture Add(const Glyph& glyph);
    void MakeRoom(int width, int height);
    void PaintNewCells();

    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<const Glyph*, GlyphPicture> _pictures;
    std::vector<Cell> _unpainted;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

} // namespace brackwold
