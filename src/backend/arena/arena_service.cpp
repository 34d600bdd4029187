#include "backend/arena/arena_service.h"

#include "backend/protocol/arena_event_schedule.h"
#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/files/i_file_system.h"
#include "base/json/data_error.h"
#include "base/records/serialization.h"

#include <array>

namespace brackwold {

namespace {

constexpr const char* ScheduleJob = "arena-events-schedule";
constexpr std::int64_t JobPeriodMs = 60 * 60 * 1000;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr std::array Platforms = {"Desktop", "Android", "Ios"};

} // namespace

ArenaService::ArenaService(IBackendStore& store, IFileSystem* bundles) : _store(store), _bundles(bundles) {}

void ArenaService::Install(BackendServer& server) {
    server.AddJob([this](std::int64_t now) { RunSchedule(now); });
}

void ArenaService::RunSchedule(std::int64_t nowMs) {
    if (!_bundles)
        return;
    const std::string name =
        ArenaEventSchedule::BundleName(ArenaEventSchedule::BundleIndexAt(UnixEpochTicks + nowMs * 10'000));
    const std::optional<std::string> bytes = _bundles->Read(name);
    if (!bytes)
        return;
    const AssetBundleDto wanted{
        .Uri = std::string(AssetBundleDto::StorePrefix) + name, .Hash = ToHex(Md5(*bytes)), .Crc = Crc32(*bytes)};
    const std::string text = Serialize(wanted);
    const std::string rulePrefix = std::string(AssetBundleDto::StorePrefix) + ArenaEventSchedule::BundlePrefix;
    _store.Write([&](IStoreTransaction& transaction) {
        if (const std::optional<std::int64_t> last = transaction.JobRun(ScheduleJob);
            last && nowMs - *last < JobPeriodMs && nowMs >= *last)
            return;
        transaction.SetJobRun(ScheduleJob, nowMs);
        for (const bool isDevelopment : {false, true}) {
            for (const char* platform : Platforms) {
                const std::string path = RealtimeDbKeys::GetArenaEventsPath(isDevelopment, platform);
                if (const std::optional<std::string> current = transaction.Node(path)) {
                    try {
                        const auto entry = ParseRecord<AssetBundleDto>(*current);
                        if (!entry.Uri.starts_with(rulePrefix) || *current == text)
                            continue;
                    } catch (const DataError&) {
                        continue;
                    }
                }
                transaction.SetNode(path, text);
                transaction.Changed(path);
            }
        }
    });
}

} // namespace brackwold
