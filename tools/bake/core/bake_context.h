#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// A source file with its contents. `Path` is relative to the project's root, as errors show it.
struct SourceFile {
    std::filesystem::path Path;
    std::string Text;
};

/// Where a baking step reads and writes. Every operation may be called from several threads, and several bakers may
/// share one cache.
struct BakeContext {
    /// The folder that holds assets/ and node_modules/.
    std::filesystem::path Root;
    std::filesystem::path Output;
    std::filesystem::path Cache;

    /// Every file with this extension (".svg") below a folder of the root, ordered by path.
    std::vector<SourceFile> ReadSources(const std::filesystem::path& folder, std::string_view extension) const;

    /// What `make` gave for this recipe, now or in any earlier run. The recipe must hold all that decides the result.
    std::string Cached(std::string_view recipe, const std::function<std::string()>& make) const;

    /// Writes a file below the output folder, unless it already holds these bytes.
    void Write(const std::filesystem::path& path, std::string_view bytes) const;

    /// Runs `step`, unless this very baker last finished the step of that name on the same sources.
    void RunIfChanged(const std::string& name, const std::vector<SourceFile>& sources,
                      const std::function<void()>& step) const;
};

/// A short name for these bytes, fit for a file name.
std::string ContentHash(std::string_view bytes);

std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);

} // namespace brackwold
