/*
 * Declares the service that answers configuration reads from remote values laid over defaults.
 * Reads are const and never wait: they see whatever the last successful fetch left. Fetching runs
 * apart from them as a task that replaces the remote table and then signals the subscribers.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "base/time/date_time_offset.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/services/rate_us/rate_us_config.h"

#include <optional>

namespace brackwold {

class IAuthenticationService;
class IClock;
class IDispatcher;
class IEnvironmentProvider;
class ILogger;
class IPlatformProvider;
struct RemoteConfigDefaults;

/// Fetches the operators' values at the start and on each return from the background. A value that is missing or of the
/// wrong kind gives way to the default.
class RemoteConfigService final : public IRemoteConfigService, public IInitializable, public TaskOwner {
public:
    RemoteConfigService();

    void Initialize() override;

    bool IsInitialized() const override { return _isInitialized; }
    Observable<Unit> OnValuesUpdated() const override { return _valuesUpdated; }
    void LogLastFetchStatus() const override;

    bool GetBool(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

    std::vector<int> RateUsPanelChapterTriggers() const override;
    float GetStoreCommissionFee() const override;

private:
    // `kind` only words the log and the exception; T alone decides the conversion.
    template <typename T>
    T Get(std::string_view key, std::string_view kind) const;
    // Does not throw when the client's fetch fails with a standard exception: the message goes
    // into the last fetch status.
    Task<> TryFetchData();
    bool IsFetchDue() const;

    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    ICloudSdkService& _cloud = Inject();
    IDispatcher& _dispatcher = Inject();
    const IAuthenticationService& _authentication = Inject();
    const IClock& _clock = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const IPlatformProvider& _platform = Inject();
    // The constructor copies from this and from `_rateUs`, so both must stay declared as members
    // that are injected before its body runs.
    const RemoteConfigDefaults& _tuning = Inject();
    const RateUsConfig& _rateUs = Inject();
    // Written only in the constructor.
    IRemoteConfigClient::Values _defaults;
    // Empty until a fetch succeeds, then replaced whole, so a key that the operators removed
    // returns to its default.
    IRemoteConfigClient::Values _remote;
    // Time of the last success, by the injected clock. None makes a fetch due at once and lets a
    // sign-in start one.
    std::optional<DateTimeOffset> _fetchedAt;
    // Holds "Pending", "Success" or the text of the last error.
    std::string _lastFetchStatus = "Pending";
    Subject<Unit> _valuesUpdated;
    bool _isInitialized = false;
};

} // namespace brackwold
