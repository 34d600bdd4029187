/*
 * Writes live schedule entries into the backend store for each configured feature key that has no
 * mark there yet, and leaves a mark so that later starts skip the key. All keys go through a
 * single store write, and each entry's hash and checksum come from the bake's index, not from the
 * bundle itself.
 */
#include "game/online/cloud/default_schedules.h"

#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "backend/store/i_backend_store.h"
#include "base/json/data_error.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"
#include "engine/assets/assets.h"

namespace brackwold {

void SeedDefaultSchedules(const DefaultSchedulesConfig& defaults, const Assets& assets, IBackendStore& store,
                          const IClock& clock) {
    constexpr const char* Source = "online/default_schedules";
    const Json index = ParseJson(assets.Read("baked/bundles.json"), "baked/bundles.json");
    store.Write([&](IStoreTransaction& transaction) {
        for (const auto& [key, bundle] : defaults.Bundles) {
            // For a key "fair" the mark is "default-schedule/fair". It is kept apart from the
            // entries, so their absence alone does not bring them back.
            const std::string once = "default-schedule/" + key;
            if (transaction.JobRun(once))
                continue;
            transaction.SetJobRun(once, clock.UtcNow().ToUnixTimeMilliseconds());
            if (!index.contains(bundle))
                throw DataError(Source, key, "no bundle " + bundle + " was baked");
            const AssetBundleDto entry{.Uri = std::string(AssetBundleDto::StorePrefix) + bundle,
                                       .Hash = index[bundle]["hash"].get<std::string>(),
                                       .Crc = index[bundle]["crc"].get<std::uint32_t>()};
            // Both paths get the same entry.
            for (const bool isDevelopment : {true, false}) {
                const std::string path = RealtimeDbKeys::LivePath{key}(isDevelopment, "Desktop");
                transaction.SetNode(path, Serialize(entry));
                transaction.Changed(path);
            }
        }
    });
}

} // namespace brackwold
