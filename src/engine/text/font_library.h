#pragma once

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace brackwold {

class Assets;

/// The fonts of assets/fonts/fonts.json by name, and the pictures of their glyphs. Use `assets.Shared<FontLibrary>()`.
class FontLibrary {
public:
    /// Throws `ContentError`.
    explicit FontLibrary(Assets& assets);

    /// Letter case does not count. An unknown name is logged as an error, once, and gives the title font.
    const Font& GetFont(std::string_view name) const;

    const GlyphPicture& GetPicture(const Glyph& glyph) { return _atlas.Get(glyph); }

private:
    std::map<std::string, std::shared_ptr<Font>> _fonts;
    mutable std::set<std::string> _reportedNames;
    GlyphAtlas _atlas;
};

} // namespace brackwold
