/*
 * Writes the live entries that name a feature's bundle, each with the bundle's uri, MD5 and
 * CRC-32. Both writers read and hash the bundle before they open a transaction, and record the
 * job's run in the same transaction as the entries, so that neither is kept without the other.
 * PointEntriesAtBundle moves entries along from run to run, while SeedScheduleEntries acts once
 * for a key.
 */
#include "backend/dated_schedule_entries.h"

#include "backend/protocol/asset_bundle.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/files/i_file_system.h"
#include "base/json/data_error.h"
#include "base/records/serialization.h"

#include <array>
#include <utility>
#include <vector>

namespace brackwold {

namespace {

constexpr std::int64_t JobPeriodMs = 60 * 60 * 1000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::array Platforms = {"Desktop", "Android", "Ios"};

} // namespace

// A millisecond is 10,000 ticks, so 1000 gives 621355968010000000; a time before 1970 is negative
// and works the same way.
std::int64_t TicksOfUnixMs(std::int64_t unixMs) {
    return UnixEpochTicks + unixMs * 10'000;
}

void PointEntriesAtBundle(IBackendStore& store, IFileSystem& bundles, std::string_view job, std::int64_t nowMs,
                          const std::string& bundle, std::string_view bundlePrefix,
                          const RealtimeDbKeys::LivePath& path) {
    const std::optional<std::string> bytes = bundles.Read(bundle);
    // Returns before the job's run is taken, so a missing bundle does not use up the hour and the
    // next call tries again.
    if (!bytes)
        return;
    const AssetBundleDto wanted{
        .Uri = std::string(AssetBundleDto::StorePrefix) + bundle, .Hash = ToHex(Md5(*bytes)), .Crc = Crc32(*bytes)};
    const std::string text = Serialize(wanted);
    const std::string rulePrefix = std::string(AssetBundleDto::StorePrefix) + std::string(bundlePrefix);
    store.Write([&](IStoreTransaction& transaction) {
        if (!transaction.TakeJobRun(job, nowMs, JobPeriodMs))
            return;
        for (const bool isDevelopment : {false, true}) {
            for (const char* platform : Platforms) {
                const std::string entryPath = path(isDevelopment, platform);
                if (const std::optional<std::string> current = transaction.Node(entryPath)) {
                    try {
                        const auto entry = ParseRecord<AssetBundleDto>(*current);
                        // The prefix is compared as plain text: "boss_event_" takes in
                        // "boss_event_811.json" but not "boss_event2_811.json". An entry that
                        // already equals the new text is skipped, so no change is announced for
                        // it.
                        if (!entry.Uri.starts_with(rulePrefix) || *current == text)
                            continue;
                    } catch (const DataError&) {
                        // An entry that cannot be parsed cannot be known as the rule's own, so it
                        // stays.
                        continue;
                    }
                }
                transaction.SetNode(entryPath, text);
                transaction.Changed(entryPath);
            }
        }
    });
}

void SeedScheduleEntries(IBackendStore& store, IFileSystem& bundles,
                         const OrderedDictionary<std::string, std::string>& bundleOfKey, std::int64_t nowMs) {
    // Every bundle is read before the first write, also for keys seeded at an earlier start, so a
    // missing one throws with nothing seeded.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, bundle] : bundleOfKey) {
        const std::optional<std::string> bytes = bundles.Read(bundle);
        if (!bytes)
            throw DataError("DefaultSchedules", key, "no bundle " + bundle + " is in the store");
        const AssetBundleDto entry{
            .Uri = std::string(AssetBundleDto::StorePrefix) + bundle, .Hash = ToHex(Md5(*bytes)), .Crc = Crc32(*bytes)};
        entries.emplace_back(key, Serialize(entry));
    }
    store.Write([&](IStoreTransaction& transaction) {
        for (const auto& [key, text] : entries) {
            const std::string once = "default-schedule/" + key;
            if (transaction.JobRun(once))
                continue;
            transaction.SetJobRun(once, nowMs);
            for (const bool isDevelopment : {false, true}) {
                for (const char* platform : Platforms) {
                    const std::string path = RealtimeDbKeys::LivePath{key}(isDevelopment, platform);
                    // Whatever the entry held before the key's first seeding is overwritten
                    // unread.
                    transaction.SetNode(path, text);
                    transaction.Changed(path);
                }
            }
        }
    });
}

} // namespace brackwold
