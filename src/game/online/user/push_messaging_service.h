#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/user/i_push_messaging_service.h"

namespace brackwold {

class IAuthenticationService;
class IInstallationsPlatform;
class ILogger;
class INetworkConnectionProvider;
class IPushMessagingPlatform;

/// Listens for push tokens from a second after the first sign-in on. A platform without push messaging (a desktop)
/// binds none, and the token stays empty.
class PushMessagingService final : public IPushMessagingService, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<std::optional<std::string>>& PushToken() const override { return _pushToken; }

private:
    void SetToken(std::string token);

    IAuthenticationService& _authentication = Inject();
    IPushMessagingPlatform* _platform = InjectOptional();
    IDisposer& _disposer = Inject();
    ReactiveProperty<std::optional<std::string>> _pushToken;
};

/// Keeps the installation's token among the preferences, asked for once, when the device is first online. Only a
/// platform that records installations binds the service that gives it.
class AppInstallationsService final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> GetInstallationsToken();

    IInstallationsPlatform* _platform = InjectOptional();
    INetworkConnectionProvider& _network = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    IPreferencesManager& _preferences = Inject();
};

} // namespace brackwold
