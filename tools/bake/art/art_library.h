#pragma once

#include "bake/core/bake_context.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace brackwold {

/// The words of a list in an attribute, split at spaces and commas.
std::vector<std::string> SplitWords(std::string_view text);

/// The parsed art files, and what they share by name: palettes, parts, body plans and the icon set.
class ArtLibrary {
public:
    struct File {
        SourceFile Source;
        /// Below the art folder; the start of the names of this file's sprites.
        std::string Folder;
        pugi::xml_document Document;
    };

    ArtLibrary(std::vector<SourceFile> sources, std::filesystem::path iconSet);

    const std::deque<File>& Files() const { return _files; }

    /// The palette, part or plan with this id, or an empty node. The file of `user` is searched before the others.
    pugi::xml_node TryFind(const std::string& kind, const std::string& id, pugi::xml_node user) const;
    pugi::xml_node Find(const std::string& kind, const std::string& id, pugi::xml_node user) const;

    /// What follows "family/" in the ids of its palettes, in alphabetical order.
    std::vector<std::string> PalettesOf(const std::string& family) const;

    /// The path data of an icon, in a square of `IconSize`.
    const std::string& IconPath(const std::string& name, pugi::xml_node user) const;
    static constexpr float IconSize = 512;
    std::vector<std::string> IconsNamedLike(std::string_view word) const;

    /// The file and line of an element.
    std::string PlaceOf(pugi::xml_node element) const;
    [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

private:
    void Add(SourceFile source);
    const File& FileOf(pugi::xml_node element) const;
    void LoadIcons() const;

    std::deque<File> _files;
    std::map<std::pair<std::string, std::string>, std::vector<pugi::xml_node>> _definitions;
    std::filesystem::path _iconSet;
    mutable std::mutex _iconsMutex;
    mutable std::map<std::string, std::string> _icons;
};

inline const std::filesystem::path ArtFolder = "assets/art";

} // namespace brackwold
