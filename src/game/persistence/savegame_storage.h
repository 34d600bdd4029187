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
    explicit SavegameStorage(std::string path) : _path(std::move(path)) {}

    /// Nothing when there is no file. Throws FileTooLarge for a file above SavegameConstants::MaxSavegameBytes.
    std::optional<std::string> Load() const;

    /// Replaces the file in one step.
    void Save(std::string_view text);

    /// From now on the present file is not written over: Save first moves it to the unreadable files.
    void KeepUnreadable() { _holdsUnreadable = true; }

    const std::string& Path() const { return _path; }

private:
    IFileSystem& _files = Inject();
    IClock& _clock = Inject();
    std::string _path;
    bool _holdsUnreadable = false;
};

} // namespace brackwold
