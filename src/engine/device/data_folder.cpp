#include "engine/device/data_folder.h"

#include "base/files/file_descriptor.h"
#include "base/files/i_file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <sys/file.h>

namespace brackwold {

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "brackwold";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".local/share/brackwold";
    throw FileError("There is no home folder to save in; name a folder with --data-dir");
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error)
        throw FileError(fmt::format("Cannot create the data folder {}: {}", _path.string(), error.message()));
    _lock = std::make_unique<FileDescriptor>(_path, O_RDONLY | O_DIRECTORY);
    if (!*_lock || access(_path.c_str(), W_OK) != 0)
        throw FileError(fmt::format("Cannot use the data folder {}: {}", _path.string(), std::strerror(errno)));
    // A network disk may have no locks at all, which is no reason to keep the player out.
    if (flock(_lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FolderInUse(fmt::format("Another copy of the game is already running on {}", _path.string()));
}

DataFolder::~DataFolder() = default;

} // namespace brackwold
