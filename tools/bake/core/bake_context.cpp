/*
 * Reads source files and saves work between runs in two ways: single results are kept in the cache
 * under the hash of their recipe, and a whole step is skipped while its stamp in the output folder
 * matches its inputs. Results, stamps and output files are all written through Replace. A missing
 * file reads as no value, which makes it a cache miss, a stale stamp or an output still to be
 * written.
 */
#include "bake/core/bake_context.h"

#include "bake/core/bake_error.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace brackwold {
namespace {

namespace fs = std::filesystem;

// Other bakers read the cache meanwhile, so a file appears whole or not at all.
void Replace(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The temporary lies beside its target because a rename swaps files in one go only within one
    // file system; the thread id keeps apart threads that write the same path.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the old
    // file is replaced.
    file.close();
    if (!file)
        throw BakeError(path.string(), "cannot be written");
    fs::rename(temporary, path);
}

} // namespace

std::string ContentHash(std::string_view bytes) {
    constexpr std::size_t Digits = 32;
    return ToHex(Sha256(bytes)).substr(0, Digits);
}

std::optional<std::string> ReadIfPresent(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes` here but still gives an empty string, not
    // nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<SourceFile> BakeContext::ReadSources(const fs::path& folder, std::string_view extension) const {
    std::vector<SourceFile> sources;
    if (!fs::exists(Root / folder))
        return sources;
    for (const fs::path& path : fs::recursive_directory_iterator(Root / folder)) {
        if (path.extension() != extension)
            continue;
        std::optional<std::string> text = ReadIfPresent(path);
        if (!text)
            throw BakeError(path.string(), "cannot be read");
        sources.push_back({path.lexically_relative(Root), std::move(*text)});
    }
    // Directory order is unspecified, and RunIfChanged hashes the sources in the order given, so
    // unsorted files could make a step run again for nothing.
    std::ranges::sort(sources, {}, &SourceFile::Path);
    return sources;
}

std::string BakeContext::Cached(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::string hash = ContentHash(recipe);
    const fs::path path = Cache / hash.substr(0, 2) / hash;
    if (std::optional<std::string> known = ReadIfPresent(path))
        return std::move(*known);
    std::string made = make();
    Replace(path, made);
    return made;
}

void BakeContext::Write(const fs::path& path, std::string_view bytes) const {
    if (ReadIfPresent(Output / path) != bytes)
        Replace(Output / path, bytes);
}

void BakeContext::RunIfChanged(const std::string& name, const std::vector<SourceFile>& sources,
                               const std::function<void()>& step) const {
    // The baker's own modification time is an input, so a rebuilt baker runs its steps again.
    std::string inputs = fmt::format("{}", fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    for (const SourceFile& source : sources)
        inputs += source.Path.string() + ContentHash(source.Text);

    const fs::path stamp = Output / ("." + name + ".stamp");
    const std::string hash = ContentHash(inputs);
    if (ReadIfPresent(stamp) == hash)
        return;
    // With the old stamp gone first, a step that throws or is killed runs again next time, even if
    // the sources are by then back to what that stamp described.
    fs::remove(stamp);
    step();
    Replace(stamp, hash);
}

} // namespace brackwold
