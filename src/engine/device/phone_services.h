#pragma once

#include "base/reactive/observable.h"
#include "base/tasks/task.h"

#include <optional>
#include <string>

// The sign-in, push and installation services of a phone's platform. A device binds those that it has, and the game
// offers only what is bound: a desktop binds none of them.
namespace brackwold {

/// The platform's games service, which vouches for its player with a one-time code for the backend.
class IGamesServicesPlatform {
public:
    virtual ~IGamesServicesPlatform() = default;

    virtual Task<> Initialize(bool debugLog) = 0;
    /// Fails with a runtime_error that says why.
    virtual Task<> Authenticate() = 0;
    /// Empty when there is none.
    virtual std::string ServerAuthCode() const = 0;
    virtual Task<std::string> RequestServerAuthCode(bool reauthenticate) = 0;
    virtual void SignOut() = 0;
};

/// What a social-network login hands over.
struct SocialNetworkToken {
    std::string Token;
    std::string UserId;
    std::vector<std::string> Permissions;
};

/// The social network's SDK.
class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Completes once the SDK has started, or failed to.
    virtual Task<> Initialize() = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    /// None when the player cancelled.
    virtual Task<std::optional<SocialNetworkToken>> Login(std::vector<std::string> readPermissions) = 0;
    virtual void Logout() = 0;
};

/// Hands out and renews the device's push-messaging token.
class IPushMessagingPlatform {
public:
    virtual ~IPushMessagingPlatform() = default;

    virtual Observable<std::string> OnTokenReceived() const = 0;
};

/// The backend's record of this installation of the app.
class IInstallationsPlatform {
public:
    virtual ~IInstallationsPlatform() = default;

    virtual Task<std::string> GetToken(bool forceRefresh) = 0;
};

} // namespace brackwold
