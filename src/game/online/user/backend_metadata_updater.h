#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/app/platform/i_preferences_manager.h"

#include <optional>
#include <string>

namespace brackwold {

class DeviceIdentity;
class IAuthenticationService;
class IBackendService;
class IPushMessagingService;

/// Tells the backend which device and push token belong to the signed-in player: once signed in, and again when the
/// first push token comes. A failed call is tried again after 2, 4, 8 ... seconds of game time.
class BackendMetadataUpdater final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> TrySyncUserData();

    IPushMessagingService& _push = Inject();
    IBackendService& _backend = Inject();
    IAuthenticationService& _authentication = Inject();
    IDisposer& _disposer = Inject();
    const DeviceIdentity& _device = Inject();
    IPreferencesManager& _preferences = Inject();
    /// Delivered by the attribution service on Android only; this build has none.
    std::optional<std::string> _androidAdvertisingId;
    /// The exponent of the next delay. It only grows.
    int _retry = 1;
};

} // namespace brackwold
