/*
 * Loads the list of fonts and finds them by name in lower case. Every name of an entry shares one
 * Font, and with it the opened files and found glyphs.
 */
#include "engine/text/font_library.h"

#include "base/collections/ordered_dictionary.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/strings.h"
#include "engine/assets/assets.h"
#include "engine/text/text_style.h"

namespace brackwold {

namespace {

constexpr std::string_view FontsFile = "fonts/fonts.json";

struct FontEntry {
    std::vector<std::string> Names;
    std::vector<std::string> Files;
    RECORD(FontEntry, Names, Files);
};

} // namespace

FontLibrary::FontLibrary(Assets& assets) {
    for (const FontEntry& entry :
         ParseRecord<std::vector<FontEntry>>(assets.Read(FontsFile), JsonFormat::Tuning(), FontsFile)) {
        std::vector<std::filesystem::path> files;
        files.reserve(entry.Files.size());
        for (const std::string& file : entry.Files)
            files.push_back(assets.Locate("baked/fonts/" + file));
        const auto font = std::make_shared<Font>(std::move(files));
        // A name listed twice goes to the later entry.
        for (const std::string& name : entry.Names)
            _fonts[ToLower(name)] = font;
    }
    // GetFont falls back on this font, so its absence has to stop loading here. The keys are in
    // lower case, so the default name must be too.
    if (!_fonts.contains(TextStyle{}.Font))
        throw ContentError(FontsFile, fmt::format("there is no font named '{}'", TextStyle{}.Font));
}

const Font& FontLibrary::GetFont(std::string_view name) const {
    if (const auto found = _fonts.find(ToLower(name)); found != _fonts.end())
        return *found->second;
    // The name is remembered as it was written, so another spelling in letter case is logged once
    // more.
    if (_reportedNames.emplace(name).second)
        LogError("{}: there is no font named '{}'", FontsFile, name);
    return *_fonts.at(TextStyle{}.Font);
}

} // namespace brackwold
