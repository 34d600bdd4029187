/*
 * Builds the shared file operations on the few that each file system supplies, and checks paths
 * for all of them. Implementations may override the slower defaults, but Write stays the same for
 * all.
 */
#include "base/files/i_file_system.h"

#include <filesystem>

#include <fmt/format.h>

namespace brackwold {

void IFileSystem::Write(std::string_view path, std::string_view content) {
    // A draft that a failure leaves behind is harmless, and the next write replaces it.
    const std::string draft = fmt::format("{}.tmp", path);
    // The draft is complete before Move touches the real name, so a failure here leaves the old
    // file whole.
    WriteInPlace(draft, content);
    Move(draft, path);
}

void IFileSystem::Append(std::string_view path, std::string_view content) {
    Write(path, Read(path).value_or("").append(content));
}

std::optional<std::uint64_t> IFileSystem::Size(std::string_view path) {
    const std::optional<std::string> content = Read(path);
    return content ? std::optional<std::uint64_t>(content->size()) : std::nullopt;
}

std::string IFileSystem::Where(std::string_view path) {
    const std::optional<std::filesystem::path> native = NativePath(path);
    return native ? native->string() : Normalize(path);
}

std::optional<std::string> IFileSystem::Read(std::string_view path, std::uint64_t limit) {
    // A file of exactly the limit passes; a missing one has no size and falls through to Read,
    // which gives nothing.
    if (const std::optional<std::uint64_t> size = Size(path); size && *size > limit)
        throw FileTooLarge(fmt::format("{} holds {} bytes, more than the {} that it may", path, *size, limit));
    return Read(path);
}

std::string IFileSystem::Normalize(std::string_view path) {
    // Normalizing folds "a/../b" to "b" and leaves surplus dots in front, as "../b" from
    // "a/../../b", so checking the first part is enough.
    const std::filesystem::path normal = std::filesystem::path(path).relative_path().lexically_normal();
    if (path.find('\0') != std::string_view::npos || (!normal.empty() && *normal.begin() == ".."))
        throw FileError(fmt::format("The path {} leads out of its folder", path));
    return normal == "." ? "" : normal.generic_string();
}

} // namespace brackwold
