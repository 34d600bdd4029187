#pragma once

#include "base/inject/inject.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

class IClock;
class IFileSystem;

/// One savegame file. Every operation throws FileError when it fails.
class SavegameStorage {
public:
    /// Where the files that could not be loaded are kept, for support or for a newer version of the game.
    static constexpr std::string_view UnreadableFolder = "unreadable";

    explicit SavegameStorage(std::string path) : _path(std::move(path)) {}

    /// Nothing when there is no file.
    std::optional<std::string> Load() const;

    /// Replaces the file in one step.
    void Save(std::string_view text);

    /// From now on the present file is not written over: Save first moves it to a name that has never been used.
    void KeepUnreadable() { _holdsUnreadable = true; }

private:
    void MoveAside();

    IFileSystem& _files = Inject();
    IClock& _clock = Inject();
    std::string _path;
    bool _holdsUnreadable = false;
};

} // namespace brackwold
