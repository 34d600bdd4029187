/*
 * Carries out file operations with system calls and the standard library, on paths that Locate
 * puts below the root. Writes create missing folders first, and failures become FileError through
 * ThrowIf or Require. A whole replacement comes from the base class's Write, which calls
 * WriteInPlace for a draft and then Move; its promise about power cuts rests on the flushes in
 * both.
 */
#include "base/files/disk_file_system.h"

#include "base/files/file_descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace brackwold {

namespace fs = std::filesystem;

namespace {

// An error code of zero passes silently, so callers can hand over each result unchecked.
void ThrowIf(std::error_code error, std::string_view verb, const fs::path& path) {
    if (error)
        throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), error.message()));
}

/// For system calls, which leave their reason in errno.
void Require(bool succeeded, std::string_view verb, const fs::path& path) {
    // Reads errno only after a failure; no other system call may come between the failing one and
    // this, or the reason is lost.
    if (!succeeded)
        ThrowIf({errno, std::generic_category()}, verb, path);
}

// For a file directly below the root this makes the root itself. Folders that already exist are no
// error.
void CreateFolderOf(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    ThrowIf(error, "create the folder of", file);
}

/// Writes all of the content to the file just opened, at the place that its flags give.
void WriteAll(const FileDescriptor& file, const fs::path& location, std::string_view content) {
    Require(static_cast<bool>(file), "open", location);
    while (!content.empty()) {
        // A write may take only part of the content: if 4 of 10 bytes go out, the next round
        // offers the other 6. A call interrupted by a signal is simply repeated.
        const ssize_t size = TEMP_FAILURE_RETRY(write(file.Number(), content.data(), content.size()));
        Require(size >= 0, "write", location);
        content.remove_prefix(static_cast<std::size_t>(size));
    }
}

} // namespace

bool DiskFileSystem::Exists(std::string_view path) {
    std::error_code error;
    const bool exists = fs::exists(Locate(path), error);
    ThrowIf(error, "look for", Locate(path));
    return exists;
}

std::optional<std::string> DiskFileSystem::Read(std::string_view path) {
    const fs::path location = Locate(path);
    const FileDescriptor file(location, O_RDONLY);
    // Only a missing file is an ordinary answer; lacking permission, for instance, goes on to
    // throw.
    if (!file && errno == ENOENT)
        return std::nullopt;
    Require(static_cast<bool>(file), "open", location);
    std::string content;
    std::array<char, 64 << 10> chunk;
    // Zero marks the end of the file and stops the loop. A failure is -1, which enters the body,
    // where Require throws.
    while (const ssize_t size = TEMP_FAILURE_RETRY(read(file.Number(), chunk.data(), chunk.size()))) {
        Require(size > 0, "read", location);
        content.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return content;
}

std::optional<std::uint64_t> DiskFileSystem::Size(std::string_view path) {
    const fs::path location = Locate(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(location, error);
    if (error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    ThrowIf(error, "measure", location);
    return size;
}

void DiskFileSystem::WriteInPlace(std::string_view path, std::string_view content) {
    const fs::path location = Locate(path);
    CreateFolderOf(location);
    const FileDescriptor file(location, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(file, location, content);
    // The content must be on the disk before Move gives it the real name; otherwise a power cut
    // could leave that name on an incomplete file.
    Require(fsync(file.Number()) == 0, "write", location);
}

void DiskFileSystem::Append(std::string_view path, std::string_view content) {
    const fs::path location = Locate(path);
    CreateFolderOf(location);
    // O_APPEND places each write at the file's current end. The temporary descriptor stays open
    // until WriteAll returns.
    WriteAll(FileDescriptor(location, O_WRONLY | O_CREAT | O_APPEND), location, content);
}

void DiskFileSystem::Delete(std::string_view path) {
    const fs::path location = Locate(path);
    // A file that is already gone counts as deleted.
    Require(unlink(location.c_str()) == 0 || errno == ENOENT, "delete", location);
}

void DiskFileSystem::Move(std::string_view from, std::string_view to) {
    const fs::path target = Locate(to);
    CreateFolderOf(target);
    std::error_code error;
    // A rename swaps the target in one step, so a reader opens either the old file or the new one.
    fs::rename(Locate(from), target, error);
    ThrowIf(error, "replace", target);
    // The new name survives a power cut only once its folder is on the disk too. Not every disk can promise that.
    if (const FileDescriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY); folder)
        fsync(folder.Number());
}

std::vector<std::string> DiskFileSystem::List(std::string_view folder) {
    std::vector<std::string> paths;
    // A folder not yet made holds no files; the iterator would report it as an error.
    if (!Exists(folder))
        return paths;
    std::error_code error;
    // A failed step turns the iterator into the end, so the loop stops with the error still set
    // for ThrowIf.
    for (fs::recursive_directory_iterator entry(Locate(folder), error), end; entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            paths.push_back(entry->path().lexically_relative(_root).generic_string());
    ThrowIf(error, "list", Locate(folder));
    // The disk lists entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

} // namespace brackwold
