#pragma once

#include <filesystem>
#include <memory>

namespace brackwold {

class FileDescriptor;

/// The folder with the player's data, held against other copies of the game for as long as this object lives. The
/// system lets go of it even after a crash.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/brackwold`, or `~/.local/share/brackwold`.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws FileError, having touched nothing, if another copy holds it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::unique_ptr<FileDescriptor> _lock;
};

} // namespace brackwold
