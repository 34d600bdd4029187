/*
 * Parses the art sources and finds palettes, parts and plans by kind and id, and icons by name.
 * The constructor adds all files before any lookup, and the documents and definitions stay
 * unchanged from then on. The icon set is read only when an icon is first asked for, under a lock,
 * so that lookups from several threads share one load. Errors about an element trace it through
 * its document's root to its file, and report the line there.
 */
#include "bake/art/art_library.h"

#include "bake/core/bake_error.h"
#include "base/text/strings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brackwold {
namespace {

std::string PlaceIn(const SourceFile& source, std::ptrdiff_t offset) {
    const auto end = source.Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source.Text));
    return fmt::format("{}:{}", source.Path.string(), 1 + std::count(source.Text.begin(), end, '\n'));
}

// Joins the path data of all paths in an icon's body. The space in the search text keeps the end
// of an id attribute from matching. Paths "m1 1h2" and "m5 5h2" become "m1 1h2M0 0m5 5h2".
std::string PathDataOf(const std::string& body) {
    constexpr std::string_view Opening = " d=\"";
    std::string data;
    for (std::size_t at = body.find(Opening); at != std::string::npos; at = body.find(Opening, at)) {
        at += Opening.size();
        // A path may open with a relative move, which must not count from the end of the one before.
        data += (data.empty() ? "" : "M0 0") + body.substr(at, body.find('"', at) - at);
    }
    return data;
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    // The words are views into the caller's text; the copies returned below may outlive it.
    const std::vector<std::string_view> words = SplitTrimmed(text, " ,\n\r\t");
    return {words.begin(), words.end()};
}

ArtLibrary::ArtLibrary(std::vector<SourceFile> sources, std::filesystem::path iconSet) : _iconSet(std::move(iconSet)) {
    for (SourceFile& source : sources)
        Add(std::move(source));
}

void ArtLibrary::Add(SourceFile source) {
    // The file takes its final place before it is parsed, because the definitions keep handles
    // into its document. A deque leaves earlier files where they are as it grows.
    File& file = _files.emplace_back();
    file.Source = std::move(source);
    // A file "assets/art/items/coins.xml" gets the folder "items"; one directly in the art folder
    // gets ".", which is refused.
    file.Folder = file.Source.Path.parent_path().lexically_relative(ArtFolder).generic_string();
    if (file.Folder == ".")
        throw BakeError(file.Source.Path.string(), "art belongs in a folder, which names its sprites");
    if (const pugi::xml_parse_result parsed = file.Document.load_string(file.Source.Text.c_str()); !parsed)
        throw BakeError(PlaceIn(file.Source, parsed.offset), parsed.description());

    for (const pugi::xml_node element : file.Document.document_element()) {
        const std::string kind = element.name();
        if (kind != "palette" && kind != "part" && kind != "plan")
            continue;
        // Files are added one after another, so a repeat within this file can only follow its own
        // entry at the back. The same id in another file is allowed, and TryFind chooses between
        // them.
        auto& namesakes = _definitions[{kind, element.attribute("id").value()}];
        if (!namesakes.empty() && namesakes.back().root() == element.root())
            Fail(element, fmt::format("this {} is already defined at {}", kind, PlaceOf(namesakes.back())));
        namesakes.push_back(element);
    }
}

// Gives an empty node only when nothing has this kind and id. Several candidates, with none in the
// user's file or a shared folder, are an error even here.
pugi::xml_node ArtLibrary::TryFind(const std::string& kind, const std::string& id, pugi::xml_node user) const {
    const auto found = _definitions.find({kind, id});
    if (found == _definitions.end())
        return {};
    const std::vector<pugi::xml_node>& namesakes = found->second;
    if (const auto own = std::ranges::find(namesakes, user.root(), &pugi::xml_node::root); own != namesakes.end())
        return *own;

    // What the shared folders define wins, so that a new file's private names cannot break older art.
    for (const pugi::xml_node candidate : namesakes) {
        // "shared" and "monsters/shared" both count; among several, the file added first wins.
        if (FileOf(candidate).Folder.ends_with("shared"))
            return candidate;
    }
    if (namesakes.size() > 1)
        Fail(user,
             fmt::format("the {} '{}' could be {} or {}", kind, id, PlaceOf(namesakes[0]), PlaceOf(namesakes[1])));
    return namesakes.front();
}

pugi::xml_node ArtLibrary::Find(const std::string& kind, const std::string& id, pugi::xml_node user) const {
    const pugi::xml_node found = TryFind(kind, id, user);
    if (!found)
        Fail(user, fmt::format("there is no {} '{}'", kind, id));
    return found;
}

std::vector<std::string> ArtLibrary::PalettesOf(const std::string& family) const {
    std::vector<std::string> names;
    for (const auto& [key, namesakes] : _definitions) {
        // The slash keeps family "gem" from taking "gems/red", while "gem/red" gives "red". An id
        // defined in several files is one key, so it is listed once.
        if (key.first == "palette" && key.second.starts_with(family + "/"))
            names.push_back(key.second.substr(family.size() + 1));
    }
    return names;
}

const std::string& ArtLibrary::IconPath(const std::string& name, pugi::xml_node user) const {
    LoadIcons();
    const auto found = _icons.find(name);
    if (found == _icons.end())
        Fail(user, fmt::format("there is no icon '{}'; `bake icons WORD` searches the set", name));
    // The reference stays valid, since the map is filled once and its entries do not move.
    return found->second;
}

std::vector<std::string> ArtLibrary::IconsNamedLike(std::string_view word) const {
    LoadIcons();
    std::vector<std::string> names;
    for (const auto& [name, path] : _icons) {
        if (name.find(word) != std::string::npos)
            names.push_back(name);
    }
    return names;
}

void ArtLibrary::LoadIcons() const {
    const std::scoped_lock lock(_iconsMutex);
    // Threads that waited for the lock find the map filled and leave without reading the set
    // again.
    if (!_icons.empty())
        return;
    const std::optional<std::string> text = ReadIfPresent(_iconSet);
    if (!text)
        throw BakeError(_iconSet.string(), "is missing; ./play installs it");
    const nlohmann::json set = nlohmann::json::parse(*text);
    for (const auto& [name, icon] : set.at("icons").items())
        _icons[name] = PathDataOf(icon.at("body"));
}

// The element must belong to one of the parsed files: the result of the search is used without a
// check.
const ArtLibrary::File& ArtLibrary::FileOf(pugi::xml_node element) const {
    const pugi::xml_node root = element.root();
    return *std::ranges::find_if(_files, [&](const File& file) { return file.Document.root() == root; });
}

std::string ArtLibrary::PlaceOf(pugi::xml_node element) const {
    return PlaceIn(FileOf(element).Source, element.offset_debug());
}

void ArtLibrary::Fail(pugi::xml_node element, const std::string& message) const {
    throw BakeError(PlaceOf(element), message);
}

} // namespace brackwold
