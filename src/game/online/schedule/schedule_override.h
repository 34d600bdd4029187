#pragma once

#include "backend/protocol/asset_bundle.h"
#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/reactive_property.h"
#include "base/reactive/subject.h"
#include "base/records/serialization.h"
#include "base/tasks/task.h"
#include "engine/assets/assets.h"

#include <memory>
#include <optional>
#include <string>

namespace brackwold {

class ICloudSdkService;
class IEnvironmentProvider;
class IBackendService;
class ILogger;
class PreferencesManager;
class ScheduleBundleLoader;

/// A timed event's configuration as its model sees it: the schedule in force, and the swap to a loaded one.
template <typename TSchedule>
class IOverrideableConfigBase {
public:
    virtual ~IOverrideableConfigBase() = default;
    virtual const TSchedule& Config() const = 0;
    virtual Observable<Unit> OnConfigOverride() const = 0;
    /// None returns to the fallback.
    virtual void OverrideConfig(std::shared_ptr<const TSchedule> config) = 0;
};

/// A timed event's configuration that a schedule bundle can replace. Until one is loaded, Config is the authored
/// fallback. It outlives the event's scope, which clears its override as it ends.
template <typename TSchedule>
class OverrideableConfigBase final : public IOverrideableConfigBase<TSchedule> {
public:
    explicit OverrideableConfigBase(TSchedule emptyConfig) : _emptyConfig(std::move(emptyConfig)) {}

    const TSchedule& Config() const override { return _overrideConfig ? *_overrideConfig : _emptyConfig; }
    Observable<Unit> OnConfigOverride() const override { return _onConfigOverride; }
    void OverrideConfig(std::shared_ptr<const TSchedule> config) override {
        _overrideConfig = std::move(config);
        _onConfigOverride.OnNext();
    }

private:
    TSchedule _emptyConfig;
    std::shared_ptr<const TSchedule> _overrideConfig;
    Subject<Unit> _onConfigOverride;
};

/// What every timed event does with its schedule entry: load the cached entry's bundle at the start, then follow the
/// live entry, and swap in each new bundle once it has been checked and loaded strictly.
///
/// Only the entry that is still wanted is applied, so a download that ends after a newer entry's cannot bring the
/// older schedule back. A bundle that fails its checks or its loading is logged, and the schedule and the cached entry
/// in force stay.
class ScheduleOverrideBase : public IInitializable, public IDisposable, public TaskOwner {
public:
    void Initialize() override;
    void Dispose() override;

    /// One change of the live entry, its JSON or none.
    Task<> HandleSnapshot(std::optional<std::string> json);
    /// True once the first answer for the live entry was handled, whatever it said: the schedule in force is then the
    /// operators'. Purchases that only the schedule can tell wait for it.
    const ReactiveProperty<bool>& IsScheduleKnown() const { return _isScheduleKnown; }

protected:
    ScheduleOverrideBase();

    /// The realtime-database path of the entry.
    virtual std::string RemoteScheduleKey() const = 0;
    /// The event's own start-up, after the loading has begun.
    virtual void InitializeFeature() {}
    /// Rebuilds the event from its configuration, after each override.
    virtual void InitializeEvents() = 0;
    /// The preferences key under which the entry in force is kept, to load its bundle at the next start before the
    /// live entry arrives. None keeps it for this launch only.
    virtual const char* EntryCacheKey() const { return nullptr; }
    /// Loads the bundle's text strictly and makes it the configuration. Throws DataError.
    virtual void Apply(const std::string& text) = 0;
    virtual void ClearConfig() = 0;
    virtual std::string ScheduleName() const = 0;

    /// Development paths, unless a debug build reads production.
    bool IsDebugBuild() const;
    /// For an event whose entry moves, as an adventure's does with each adventure: the old entry's listener and
    /// download end, and the new entry is followed from its cached bundle on.
    void FollowEntryAgain();
    /// The entry's listener and download end, and nothing is followed until FollowEntryAgain.
    void StopFollowingEntry();
    IDisposer& Disposer() { return _disposer; }
    Assets& Content() { return _assets; }

private:
    Task<> LoadOverrides();
    Task<> LoadBundle(AssetBundleDto entry);
    void ClearOverride();
    /// The entry in force, kept under `EntryCacheKey`, or for this launch when the event names no key.
    std::optional<AssetBundleDto> PreferencesAssetBundleCache() const;
    void SetPreferencesAssetBundleCache(const std::optional<AssetBundleDto>& entry);

    ICloudSdkService& _cloudSdkService = Inject();
    const IEnvironmentProvider& _environment = Inject();
    IBackendService& _backend = Inject();
    ScheduleBundleLoader& _loader = Inject();
    PreferencesManager& _preferences = Inject();
    IDisposer& _disposer = Inject();
    /// The listener and the downloads of the entry followed.
    TransientDisposer _entryLifetime{_disposer};
    Assets& _assets = Inject();
    /// The hash of the entry most lately asked for.
    std::string _wantedHash;
    /// The hash of the last bundle that did not load, which this launch does not try again.
    std::string _failedHash;
    /// The entry in force, for an event with no key to keep it under.
    std::optional<AssetBundleDto> _launchEntry;
    ReactiveProperty<bool> _isScheduleKnown{false};

protected:
    ILogger& _logger = Inject();
};

/// The schedule override of one event: `class OfferListModel : public OverrideableModelBase<OfferListScheduleConfig>`.
template <typename TSchedule>
class OverrideableModelBase : public ScheduleOverrideBase {
protected:
    /// The name is the schedule configuration's, for the log.
    OverrideableModelBase(IOverrideableConfigBase<TSchedule>& config, std::string name)
        : _config(config), _name(std::move(name)) {}

    const TSchedule& Config() const { return _config.Config(); }
    Observable<Unit> OnConfigOverride() const { return _config.OnConfigOverride(); }

private:
    void Apply(const std::string& text) override {
        // Items and sprites are named as in the game's own tuning, and checked against its content.
        const Assets::Loading loading(Content());
        _config.OverrideConfig(std::make_shared<const TSchedule>(ParseRecord<TSchedule>(text, JsonFormat::Tuning())));
    }
    void ClearConfig() override { _config.OverrideConfig(nullptr); }
    std::string ScheduleName() const override { return _name; }

    IOverrideableConfigBase<TSchedule>& _config;
    std::string _name;
};

} // namespace brackwold
