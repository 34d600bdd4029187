#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that holds more than its reader will take.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

/// The files below one folder; the one that is injected is the player's data folder. Paths are relative, with forward
/// slashes: "savegame.json", "backend/guilds.json". Every failure throws FileError, as does a path that would leave
/// the folder.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(std::string_view path) = 0;

    /// Gives nothing if there is no such file. A file that is there but cannot be read is a failure.
    virtual std::optional<std::string> Read(std::string_view path) = 0;

    /// In bytes; nothing if there is no such file. The default reads the file, which those that can avoid do.
    virtual std::optional<std::uint64_t> Size(std::string_view path);

    /// As Read, but throws FileTooLarge, having read nothing, for a file of more than `limit` bytes.
    std::optional<std::string> Read(std::string_view path, std::uint64_t limit);

    /// Where a player finds the file or folder, to be told in a message: its NativePath if it has one.
    virtual std::string Where(std::string_view path);

    /// Does nothing if there is no such file.
    virtual void Delete(std::string_view path) = 0;

    /// Replaces `to`, in one step.
    virtual void Move(std::string_view from, std::string_view to) = 0;

    /// The paths of all files below a folder, sorted. An empty path is the whole file system.
    virtual std::vector<std::string> List(std::string_view folder) = 0;

    /// Creates or replaces a file, and its folders. Whatever fails, and even if the power goes, the file afterwards
    /// holds either all of its old content or all of the new.
    void Write(std::string_view path, std::string_view content);

    /// Adds to the end of a file, which it makes, with its folders, if it is not there. A failure may leave any part
    /// of the content added. The default reads the file and writes it whole, which those that can append do not.
    virtual void Append(std::string_view path, std::string_view content);

    /// Where the file lies on the real disk, for libraries that open files themselves; none for files in memory.
    virtual std::optional<std::filesystem::path> NativePath(std::string_view path) {
        static_cast<void>(path);
        return std::nullopt;
    }

protected:
    /// Returns once the content is on the disk. A failure may leave any part of it there.
    virtual void WriteInPlace(std::string_view path, std::string_view content) = 0;

    /// The path without leading slashes or dots. Throws if it leads out of the folder.
    static std::string Normalize(std::string_view path);
};

} // namespace brackwold
