/*
 * Opens a font file through FreeType and reads glyph measures, kerning and pixels from it.
 * Measures are loaded in the font's own units and divided by its units per em, so they hold at any
 * size. Loading a glyph replaces the one in the face's single slot, so calls on one face must not
 * overlap, even though the methods are const.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

namespace brackwold {

namespace {

constexpr float SubpixelsPerPixel = 64;
constexpr float FixedPointOne = 65536;

std::vector<std::uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // The first call, without a buffer, only asks for the length. A font without the table gives
    // an empty vector, in which KerningTable finds no pairs.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return {};
    std::vector<std::uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

} // namespace

void FontFace::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void FontFace::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

FontFace::FontFace(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Both handles get their owners before the check, so a throw still closes what was opened.
    // `_library` is declared before `_face`, so the face is closed first, as it must be.
    _library.reset(library);
    _face.reset(face);
    if (!opened || !FT_IS_SCALABLE(face))
        throw std::runtime_error(fmt::format("{}: cannot be read as a font", file.string()));
    _kerningTable = KerningTable(ReadTable(face, TTAG_GPOS));
}

std::optional<Glyph> FontFace::FindGlyph(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(_face.get(), character);
    // Index 0 is the font's picture for a missing character; giving nothing instead lets Font try
    // its next file.
    if (index == 0 || FT_Load_Glyph(_face.get(), index, FT_LOAD_NO_SCALE) != 0)
        return std::nullopt;
    const auto inEms = [&](FT_Pos units) { return static_cast<float>(units) / _face->units_per_EM; };
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    const Vec2 size{inEms(metrics.width), inEms(metrics.height)};
    // The vertical bearing is the top of the box above the baseline. A bearing of 0.7 and a height
    // of 0.9 put the bottom at -0.2.
    const Vec2 corner{inEms(metrics.horiBearingX), inEms(metrics.horiBearingY) - size.Y};
    return Glyph{this, index, inEms(metrics.horiAdvance), {corner, corner + size}};
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    // The left index fills the upper 16 bits of the key and the right one the lower 16.
    const auto [entry, isNew] = _kerningByPair.try_emplace(left << 16 | right);
    if (isNew) {
        FT_Vector legacy{};
        FT_Get_Kerning(_face.get(), left, right, FT_KERNING_UNSCALED, &legacy);
        // The GPOS table is asked only where FreeType itself reports no adjustment.
        const long units = legacy.x != 0 ? legacy.x : _kerningTable.Find(left, right);
        entry->second = static_cast<float>(units) / _face->units_per_EM;
    }
    return entry->second;
}

void FontFace::Rasterise(unsigned glyph, float pixelsPerEm, Vec2 corner, GrayBitmap& target) const {
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_NO_SCALE) != 0)
        return;
    const float subpixelsPerEm = pixelsPerEm * SubpixelsPerPixel;
    // The matrix takes 16.16 fixed point. At 128 pixels per em and 2048 units per em the factor is
    // 8192 / 2048 = 4, stored as 262144.
    const FT_Fixed scale = std::lround(subpixelsPerEm / _face->units_per_EM * FixedPointOne);
    const FT_Matrix toSubpixels{scale, 0, 0, scale};
    FT_Outline& outline = _face->glyph->outline;
    FT_Outline_Transform(&outline, &toSubpixels);
    FT_Outline_Translate(&outline, std::lround(-corner.X * subpixelsPerEm), std::lround(-corner.Y * subpixelsPerEm));

    // A positive pitch makes FreeType write the top row first, which is the row order of
    // GrayBitmap.
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(target.Height),
                           .width = static_cast<unsigned>(target.Width),
                           .pitch = target.Width,
                           .buffer = target.Pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_library.get(), &outline, &bitmap);
}

} // namespace brackwold
