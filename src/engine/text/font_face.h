#pragma once

#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/kerning_table.h"

#include <optional>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace brackwold {

/// One open font file. This is the only class that talks to FreeType.
class FontFace {
public:
    /// Throws if the file is missing or is no font.
    explicit FontFace(const std::filesystem::path& file);

    std::optional<Glyph> FindGlyph(char32_t character) const;

    /// In ems.
    float Kerning(unsigned left, unsigned right) const;

    /// Paints a glyph into a blank bitmap whose bottom-left corner lies at `corner`, in ems from the pen.
    void Rasterise(unsigned glyph, float pixelsPerEm, Vec2 corner, GrayBitmap& target) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_LibraryRec_, Closer> _library;
    std::unique_ptr<FT_FaceRec_, Closer> _face;
    KerningTable _kerningTable;
    mutable std::unordered_map<std::uint32_t, float> _kerningByPair;
};

} // namespace brackwold
