#pragma once

#include "base/files/i_file_system.h"

#include <filesystem>
#include <memory>

namespace brackwold {

class FileDescriptor;

/// Another copy of the game holds the data folder.
class FolderInUse : public FileError {
public:
    using FileError::FileError;
};

/// The folder with the player's data, held against other copies of the game for as long as this object lives. The
/// system lets go of it even after a crash.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/brackwold`, or `~/.local/share/brackwold`.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws FolderInUse, having touched nothing, if another copy holds it; LinkInbox
    /// can still reach that copy.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::unique_ptr<FileDescriptor> _lock;
};

} // namespace brackwold
