#pragma once

#include "base/files/i_file_system.h"

#include <filesystem>

namespace brackwold {

/// A folder on the real disk. It need not exist until something is written.
class DiskFileSystem final : public IFileSystem {
public:
    explicit DiskFileSystem(std::filesystem::path root) : _root(std::move(root)) {}

    bool Exists(std::string_view path) override;
    using IFileSystem::Read;
    std::optional<std::string> Read(std::string_view path) override;
    std::optional<std::uint64_t> Size(std::string_view path) override;
    void Delete(std::string_view path) override;
    void Move(std::string_view from, std::string_view to) override;
    std::vector<std::string> List(std::string_view folder) override;
    /// Writes at the end of the file as it stands, with no flush to the disk: for logs, which may lose a last line.
    void Append(std::string_view path, std::string_view content) override;
    std::optional<std::filesystem::path> NativePath(std::string_view path) override { return Locate(path); }

private:
    void WriteInPlace(std::string_view path, std::string_view content) override;
    std::filesystem::path Locate(std::string_view path) const { return _root / Normalize(path); }

    std::filesystem::path _root;
};

} // namespace brackwold
