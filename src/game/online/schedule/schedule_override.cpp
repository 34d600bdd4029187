/*
 * Lays a schedule from the backend over the built-in configuration of a timed event. The entry
 * kept from before is loaded first, then the database is listened to, and each snapshot either
 * clears the override or leads to a bundle that is fetched, applied and remembered. Downloads can
 * overlap, so `_wantedHash` names the one that still counts and `_failedHash` the one not to try
 * again. `_isScheduleKnown` turns true once the first answer has been dealt with, whatever it was.
 */
#include "game/online/schedule/schedule_override.h"

#include "base/json/data_error.h"
#include "base/lifetime/disposable.h"
#include "base/text/strings.h"
#include "base/time/version.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/online/schedule/schedule_entry_cache.h"

namespace brackwold {

ScheduleOverrideBase::ScheduleOverrideBase() = default;

void ScheduleOverrideBase::Initialize() {
    // Not waited for: the feature is initialized while the loading may still be under way.
    LoadOverrides().Forget();
    InitializeFeature();
}

void ScheduleOverrideBase::Dispose() {
    // The configuration outlives the scope; a later one must not see this one's schedule.
    ClearConfig();
}

bool ScheduleOverrideBase::IsDebugBuild() const {
    // A debug build that uses the production server's settings counts as a release build here.
    return _environment.IsDebugBuild() && !_backend.UseProductionServerSettings();
}

// Forgetting both hashes first lets the same entry load again, even one that had failed.
void ScheduleOverrideBase::FollowEntryAgain() {
    StopFollowingEntry();
    LoadOverrides().Forget();
}

void ScheduleOverrideBase::StopFollowingEntry() {
    _entryLifetime.Clear();
    _wantedHash.clear();
    _failedHash.clear();
}

Task<> ScheduleOverrideBase::LoadOverrides() {
    // Waited for before listening, so the remembered schedule is in place before the first
    // snapshot is compared with it. A failed load is logged inside LoadBundle and does not stop
    // the listening.
    if (const std::optional<AssetBundleDto> cached = PreferencesAssetBundleCache(); cached && !cached->Uri.empty())
        co_await LoadBundle(*cached);
    IRealtimeDatabaseClient* database = _cloudSdkService.Database();
    // Without a database no snapshot will ever come, so the schedule counts as known now.
    if (!database)
        _isScheduleKnown.Set(true);
    if (database) {
        database
            ->Listen(
                RemoteScheduleKey(), [this](const std::optional<std::string>& json) { HandleSnapshot(json).Forget(); },
                [this](const CloudError& error) {
                    _logger.Write(LogType::Error, "The schedule entry is no longer heard", error.what());
                })
            .AddTo(_entryLifetime);
    }
}

Task<> ScheduleOverrideBase::HandleSnapshot(std::optional<std::string> json) {
    // Runs on every way out, after the bundle has loaded or failed, so that nothing waiting for
    // the schedule hangs on a bad entry.
    const Finally known([this] { _isScheduleKnown.Set(true); });
    const std::string text = json ? *json : std::string();
    if (Trim(text).empty() || Trim(text) == "null") {
        ClearOverride();
        co_return;
    }
    AssetBundleDto entry;
    try {
        entry = ParseRecord<AssetBundleDto>(text);
    } catch (const DataError& error) {
        _logger.Write(LogType::Error, "Failed to deserialize " + ScheduleName(), error.what());
        // An entry that does not parse leaves the schedule in force, unlike an empty one or one
        // with an unreadable client version, which clear it.
        co_return;
    }
    // Stays at 0.0.0 for an entry that names no version, which sets no bar for the client.
    Version required{0, 0, 0};
    if (entry.MinClientVersion) {
        const std::optional<Version> parsed = Version::TryParse(*entry.MinClientVersion);
        if (!parsed) {
            _logger.Error("Failed to parse minClientVersion");
            ClearOverride();
            co_return;
        }
        required = *parsed;
    }
    // An entry that requires 2.5.0 clears the override on a 2.4.9 client, even if an older bundle
    // was in force.
    if (required > _environment.ClientVersion()) {
        ClearOverride();
        co_return;
    }
    const std::optional<AssetBundleDto> cached = PreferencesAssetBundleCache();
    // Both must match: the stored hash alone could come from an earlier launch whose bundle has
    // not been loaded in this one.
    if (cached && cached->Hash == entry.Hash && _wantedHash == entry.Hash)
        co_return;
    // A bundle that failed is not fetched again for the same entry until the next launch.
    if (entry.Hash == _failedHash)
        co_return;
    co_await LoadBundle(std::move(entry));
}

Task<> ScheduleOverrideBase::LoadBundle(AssetBundleDto entry) {
    // Set before the download starts. If entry B arrives while A downloads, B replaces this value,
    // and A finds the mismatch after its wait and is dropped.
    _wantedHash = entry.Hash;
    try {
        const std::string bytes = co_await _loader.Fetch(entry, _entryLifetime.Token());
        // A newer entry came while this one was downloading: its schedule is the one that counts.
        if (_wantedHash != entry.Hash)
            co_return;
        Apply(bytes);
        // Stored only after Apply has returned, so a bundle that Apply throws on does not replace
        // the remembered entry.
        SetPreferencesAssetBundleCache(entry);
        InitializeEvents();
    } catch (const OperationCanceled&) {
        // Passed on, so that a LoadOverrides waiting for the remembered bundle ends here instead
        // of going on to listen. It does not count as a failure of the entry.
        throw;
    } catch (const FunctionsError& error) {
        // Any other refusal would meet the same entry again, so its hash is marked and
        // HandleSnapshot skips it.
        if (!IsOutage(error.Code)) {
            _failedHash = entry.Hash;
            _logger.Write(LogType::Error, "Failed to load " + ScheduleName(), error.what());
            co_return;
        }
        // The server cannot give it for now, as in an outage: the entry's next snapshot, which comes again when the
        // listener connects again, fetches it anew.
        _wantedHash.clear();
        _logger.Write(LogType::Warning, "Failed to load " + ScheduleName(), error.what());
    } catch (const std::exception& error) {
        _failedHash = entry.Hash;
        _logger.Write(LogType::Error, "Failed to load " + ScheduleName(), error.what());
    }
}

void ScheduleOverrideBase::ClearOverride() {
    // Also disowns a download still under way, whose hash no longer matches when it ends.
    // `_failedHash` stays, so the same entry coming back is not fetched again.
    _wantedHash.clear();
    if (!PreferencesAssetBundleCache())
        return;
    SetPreferencesAssetBundleCache(std::nullopt);
    ClearConfig();
}

std::optional<AssetBundleDto> ScheduleOverrideBase::PreferencesAssetBundleCache() const {
    const char* key = EntryCacheKey();
    // A feature without a key keeps its entry in memory only, so it starts each launch with none.
    return key ? ReadCachedScheduleEntry(_preferences, key) : _launchEntry;
}

void ScheduleOverrideBase::SetPreferencesAssetBundleCache(const std::optional<AssetBundleDto>& entry) {
    if (const char* key = EntryCacheKey())
        WriteCachedScheduleEntry(_preferences, key, entry);
    else
        _launchEntry = entry;
}

} // namespace brackwold
