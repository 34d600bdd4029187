/*
 * Gets a bundle's bytes from the device or the store and hands them on only after they match their
 * entry. Cached files are named by their hash, which lets a later fetch find them and lets
 * CachedHolding check them without an entry. Failures of the cache's writes cost a new download,
 * not the bundle.
 */
#include "game/online/schedule/schedule_bundle_loader.h"

#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "base/text/strings.h"
#include "game/online/schedule/i_bundle_store_client.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {
namespace {

// An MD5 is 16 bytes, so 32 hex digits in either case. Nothing else passes, in particular no slash
// or dot, which matters because the text becomes a file name.
bool IsHash(std::string_view hash) {
    return hash.size() == 32 && std::ranges::all_of(hash, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

} // namespace

void ScheduleBundleLoader::Verify(const AssetBundleDto& entry, std::string_view bytes) {
    if (Crc32(bytes) != entry.Crc)
        throw BundleError(fmt::format("{} fails its CRC-32", entry.Uri));
    // Case is ignored because the entry may write its hash in capitals.
    if (!EqualsIgnoreCase(ToHex(Md5(bytes)), entry.Hash))
        throw BundleError(fmt::format("{} does not have its hash", entry.Uri));
}

Task<std::string> ScheduleBundleLoader::Fetch(AssetBundleDto entry, CancellationToken token) {
    if (!AssetBundleDto::IsStoreUri(entry.Uri))
        throw BundleError(fmt::format("{} is not a bundle of the store", entry.Uri));
    if (!IsHash(entry.Hash))
        throw BundleError(fmt::format("{} is not a bundle hash", entry.Hash));
    // The hash alone names the file, so that an entry cannot lead the cache out of its folder.
    const std::string cached = fmt::format("{}/{}", CacheFolder, ToLower(entry.Hash));
    // A cached copy is verified like a download, since a file can be cut short or changed after it
    // was written.
    if (std::optional<std::string> bytes = _files.Read(cached)) {
        try {
            Verify(entry, *bytes);
            co_return *std::move(bytes);
        } catch (const BundleError&) { // NOLINT(bugprone-empty-catch): a damaged copy is fetched again
        }
    }
    std::string bytes = co_await WithCancellation(_store.Download(entry.Uri), token);
    // Must come before the write, so that bytes that do not match never enter the cache.
    Verify(entry, bytes);
    try {
        _files.Write(cached, bytes);
    } catch (const FileError& error) {
        // The cache only spares a download: the bundle is good, and the next start fetches it again.
        LogWarning("A schedule bundle was not kept on the device: {}", error.what());
    }
    co_return bytes;
}

// No entry is at hand here, so the file's name supplies the hash and the CRC-32 is not checked. A
// file that cannot be read is logged and passed over, and the others are still searched.
std::vector<std::string> ScheduleBundleLoader::CachedHolding(std::string_view text) {
    std::vector<std::string> found;
    const std::string prefix = fmt::format("{}/", CacheFolder);
    for (const std::string& path : _files.List(CacheFolder)) {
        // The prefix is tested only on the next line, so min keeps substr from throwing on a path
        // shorter than it.
        const std::string_view hash = std::string_view(path).substr(std::min(path.size(), prefix.size()));
        if (!path.starts_with(prefix) || !IsHash(hash))
            continue;
        try {
            std::optional<std::string> bytes = _files.Read(path);
            // The text search comes first, so that only bundles that hold the text are hashed.
            if (bytes && bytes->find(text) != std::string::npos && EqualsIgnoreCase(ToHex(Md5(*bytes)), hash))
                found.push_back(*std::move(bytes));
        } catch (const FileError& error) {
            LogWarning("A cached schedule bundle could not be read: {}", error.what());
        }
    }
    return found;
}

} // namespace brackwold
