/*
 * Looks a character up in the font files in order, opening each when the search first reaches it,
 * and remembers the answer, substitutes included.
 */
#include "engine/text/font.h"

#include "engine/text/font_face.h"

namespace brackwold {

Font::Font(std::vector<std::filesystem::path> files) : _files(std::move(files)), _faces(_files.size()) {}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t character) const {
    if (const auto known = _glyphs.find(character); known != _glyphs.end())
        return known->second;
    return _glyphs.emplace(character, FindGlyph(character)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    // Glyph indices have meaning only within their own file, so a pair from two files gets no
    // kerning.
    return left.Face && left.Face == right.Face ? left.Face->Kerning(left.Index, right.Index) : 0;
}

Glyph Font::FindGlyph(char32_t character) const {
    constexpr char32_t Substitute = '?';
    for (std::size_t i = 0; i < _files.size(); ++i) {
        if (!_faces[i])
            _faces[i] = std::make_unique<FontFace>(_files[i]);
        if (const std::optional<Glyph> glyph = _faces[i]->FindGlyph(character))
            return *glyph;
    }
    // A missing question mark gives a blank glyph without a face; asking GetGlyph again would
    // never end.
    return character == Substitute ? Glyph{} : GetGlyph(Substitute);
}

} // namespace brackwold
