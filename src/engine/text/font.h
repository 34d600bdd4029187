#pragma once

#include "base/math/rect.h"

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brackwold {

class FontFace;

/// One character of one font file. Lengths are in ems, measured from the pen on the baseline.
struct Glyph {
    const FontFace* Face = nullptr;
    unsigned Index = 0;
    float Advance = 0;
    /// The box round the ink; empty for a space.
    Rect Bounds;
};

/// A typeface as a chain of font files: a character comes from the first file that has it. A file is opened only when
/// the ones before it lack a character, so English text never pays for other scripts.
class Font {
public:
    explicit Font(std::vector<std::filesystem::path> files);
    ~Font();

    /// A character that no file has gives a question mark. The reference lasts as long as the font.
    /// Throws if a file cannot be read.
    const Glyph& GetGlyph(char32_t character) const;

    /// The height of a capital letter in ems. Lines are centred on it, so that a label looks centred in any font.
    float CapHeight() const { return GetGlyph('H').Bounds.Max.Y; }

    /// What to add to the pen between two neighbours, in ems.
    static float Kerning(const Glyph& left, const Glyph& right);

private:
    Glyph FindGlyph(char32_t character) const;

    std::vector<std::filesystem::path> _files;
    mutable std::vector<std::unique_ptr<FontFace>> _faces;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace brackwold
