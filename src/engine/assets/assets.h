#pragma once

#include "engine/assets/content_error.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace brackwold {

/// The game's read-only files. Paths use forward slashes: "config/run/waves.json" lies in the assets folder and
/// "baked/atlas.json" in the baker's output.
///
/// Files never change under a running process, so one `Assets` serves every engine in it and keeps what was parsed.
class Assets {
public:
    /// The real files: `baked/` beside the executable, and the nearest `assets/` beside or above it.
    static Assets& Installed();

    Assets(std::filesystem::path folder, std::filesystem::path bakedFolder);
    /// For tests: these files, by path, over the installed ones.
    explicit Assets(std::map<std::string, std::string> files);

    /// Marks the time in which content is read from these files, so that references can check themselves.
    class Loading {
    public:
        explicit Loading(Assets& assets);
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
        ~Loading();

    private:
        Assets* _outer;
    };

    /// For a reference's `FromStored`: the files to check against, or null when it comes from a savegame or the wire.
    static Assets* BeingLoaded();

    bool Exists(std::string_view path) const;
    /// The bytes of a file. Throws `ContentError`.
    std::string Read(std::string_view path) const;
    /// A file to read a piece at a time, as a long sound is. Throws `ContentError`.
    std::unique_ptr<std::istream> Open(std::string_view path) const;
    /// The paths of all files below a folder that end in the suffix, sorted. A missing folder has none.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = {}) const;
    /// Like `List`, without the folder and the suffix: "templates/home/panel.xml" is named "home/panel".
    std::vector<std::string> Names(std::string_view folder, std::string_view suffix) const;
    /// For libraries that open files themselves. Throws `ContentError` for a path that would leave the folders.
    std::filesystem::path Locate(std::string_view path) const;

    /// The one T that belongs to these files, constructed from them on first use: an atlas, a library of rigs.
    template <class T>
    T& Shared() {
        return *static_cast<T*>(
            Shared(typeid(T), [](Assets& assets) -> std::shared_ptr<void> { return std::make_shared<T>(assets); }));
    }

private:
    void* Shared(std::type_index type, std::shared_ptr<void> (*create)(Assets&));

    std::filesystem::path _folder;
    std::filesystem::path _bakedFolder;
    std::map<std::string, std::string> _overlay;
    std::map<std::type_index, std::shared_ptr<void>> _shared;
};

} // namespace brackwold
