#pragma once

#include "backend/protocol/asset_bundle.h"
#include "base/inject/inject.h"
#include "base/tasks/task.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class IBundleStoreClient;
class IFileSystem;

/// A bundle that may not be used: a uri outside the store, a hash that is not one, or bytes that do not match.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way to a schedule bundle for every timed event: it takes the bundle from the device's cache by its hash,
/// or downloads it from the backend's store, checks its CRC-32 and hash, and caches it under bundles/ in the data
/// folder. The caller then loads the text strictly.
class ScheduleBundleLoader : public TaskOwner {
public:
    static constexpr const char* CacheFolder = "bundles";

    /// The bundle's text. Throws BundleError, or the download's own failure.
    Task<std::string> Fetch(AssetBundleDto entry, CancellationToken token);

    /// The texts of the cached bundles that hold `text`, each checked against the hash that names it: the bundles that
    /// were in force on this device, for an event that the one in force no longer lists. Reads every cached bundle.
    std::vector<std::string> CachedHolding(std::string_view text);

    /// Checks bytes against an entry; the bake and tests use it too.
    static void Verify(const AssetBundleDto& entry, std::string_view bytes);

private:
    IFileSystem& _files = Inject();
    IBundleStoreClient& _store = Inject();
};

} // namespace brackwold
