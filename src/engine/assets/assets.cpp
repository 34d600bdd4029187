/*
 * Maps asset paths to the assets folder, the baked folder or an in-memory overlay, and reads and
 * lists what is there. The overlay is asked before the disk, and disk access goes through Locate,
 * which picks the folder and refuses paths that lead out. Shared keeps one object per type for
 * each Assets.
 */
#include "engine/assets/assets.h"

#include <fstream>
#include <set>
#include <sstream>

namespace brackwold {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BakedName = "baked";

Assets* beingLoaded = nullptr;

fs::path ExecutableFolder() {
    // The link names the running program, so the result does not depend on the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path FindAssetsFolder() {
    const fs::path start = ExecutableFolder();
    // For a program in /game/build/bin this tries bin, build and then game, and stops before the
    // root.
    for (fs::path folder = start; folder != folder.root_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets"))
            return folder / "assets";
    }
    return start / "assets";
}

bool StaysInside(const fs::path& path) {
    // An absolute path must be refused too, since joining it to a folder would discard the folder.
    // Whole steps are compared, so a name such as "a..b" passes.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

} // namespace

Assets& Assets::Installed() {
    static Assets installed(FindAssetsFolder(), ExecutableFolder() / BakedName);
    return installed;
}

Assets::Assets(fs::path folder, fs::path bakedFolder)
    : _folder(std::move(folder)), _bakedFolder(std::move(bakedFolder)) {}

// Only the folders are taken from the installed assets, not the shared objects, so whatever is
// parsed here sees the overlay.
Assets::Assets(std::map<std::string, std::string> files)
    : _folder(Installed()._folder), _bakedFolder(Installed()._bakedFolder), _overlay(std::move(files)) {}

// Loadings nest: each remembers the one before it and its destructor puts that back, so they must
// end in reverse order.
Assets::Loading::Loading(Assets& assets) : _outer(std::exchange(beingLoaded, &assets)) {}

Assets::Loading::~Loading() {
    beingLoaded = _outer;
}

Assets* Assets::BeingLoaded() {
    return beingLoaded;
}

bool Assets::Exists(std::string_view path) const {
    return _overlay.contains(std::string(path)) || (StaysInside(path) && fs::is_regular_file(Locate(path)));
}

std::string Assets::Read(std::string_view path) const {
    if (const auto found = _overlay.find(std::string(path)); found != _overlay.end())
        return found->second;
    const std::ifstream file(Locate(path), std::ios::binary);
    // A folder can be opened as a stream on Linux, so Exists also has to confirm a regular file.
    if (!file || !Exists(path))
        throw ContentError(path, "the file is missing or cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::unique_ptr<std::istream> Assets::Open(std::string_view path) const {
    if (const auto found = _overlay.find(std::string(path)); found != _overlay.end())
        return std::make_unique<std::istringstream>(found->second, std::ios::binary);
    auto file = std::make_unique<std::ifstream>(Locate(path), std::ios::binary);
    if (!*file || !Exists(path))
        throw ContentError(path, "the file is missing or cannot be read");
    return file;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) const {
    const std::string prefix = std::string(folder) + '/';
    // The set sorts the paths and lists a file once when the overlay replaces one on disk.
    std::set<std::string> paths;
    if (const fs::path root = Locate(folder); fs::is_directory(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                paths.insert(prefix + entry.path().lexically_relative(root).generic_string());
        }
    }
    for (const auto& [path, bytes] : _overlay) {
        if (path.starts_with(prefix) && path.ends_with(suffix))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Assets::Names(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> names = List(folder, suffix);
    const std::size_t start = folder.size() + 1;
    for (std::string& name : names)
        name = name.substr(start, name.size() - start - suffix.size());
    return names;
}

fs::path Assets::Locate(std::string_view path) const {
    const fs::path relative(path);
    if (relative.empty() || !StaysInside(relative))
        throw ContentError(path, "not a path inside the assets");
    // "baked/atlas.json" becomes "atlas.json" in the baked folder; other paths keep their first
    // step.
    return *relative.begin() == BakedName ? _bakedFolder / relative.lexically_relative(BakedName) : _folder / relative;
}

void* Assets::Shared(std::type_index type, std::shared_ptr<void> (*create)(Assets&)) {
    if (const auto found = _shared.find(type); found != _shared.end())
        return found->second.get();
    // The entry is added only after create returns, so a constructor that throws leaves nothing
    // behind and the next request tries again.
    return _shared.emplace(type, create(*this)).first->second.get();
}

} // namespace brackwold
