/*
 * Declares the authenticators for two phone providers, and the layers under the social one. The
 * games service is a single class that talks to its platform directly. The social network is split
 * in three: the authenticator makes the credential, the service guards the SDK's start, and the
 * login model makes the login call and holds the logged-in flag. Readiness and login state are
 * reactive properties, handed upwards by reference, so a watcher at the top sees changes made
 * below.
 */
#pragma once

#include "game/app/platform/i_preferences_manager.h"
#include "game/online/auth/authenticator_base.h"

namespace brackwold {

class IEnvironmentProvider;
class IGamesServicesPlatform;
class ILogger;
class IPlatformProvider;
class ISocialNetworkSdk;
// Only named inside return types here; code that reads a token's fields needs the full definition.
struct SocialNetworkToken;

/// The platform's games service: its one-time server code is the credential. Bound only where the device has one.
class GamesServicesAuthenticator final : public AuthenticatorBase, public IInitializable, public TaskOwner {
public:
    // Serves both ProviderId and the credential, so the name looked for among an account's
    // providers is the one it signed in with.
    static constexpr const char* ProviderName = "games-services";

    GamesServicesAuthenticator();

    void Initialize() override;
    // The return type is qualified because the method's own name hides the enum inside the class.
    // In the body no qualification is needed, since a name before :: is looked up among types and
    // namespaces only.
    brackwold::AuthenticationType AuthenticationType() const override { return AuthenticationType::GamesServices; }
    const ReactiveProperty<bool>& IsInitialized() const override { return _isInitialized; }
    std::string ProviderId() const override { return ProviderName; }
    Task<std::optional<CloudCredential>> GetCredential() override;
    void SignOut() override;

private:
    Task<> Start();

    IGamesServicesPlatform& _platform = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ILogger& _logger = Inject();
    // Raised by Start once the platform is ready; nothing in this class lowers it again.
    ReactiveProperty<bool> _isInitialized{false};
};

/// The social network's login call.
class ISocialNetworkLoginModel {
public:
    virtual ~ISocialNetworkLoginModel() = default;

    // Empty when the player did not log in.
    virtual Task<std::optional<SocialNetworkToken>> Login() = 0;
    virtual const ReactiveProperty<bool>& IsLogged() const = 0;
    virtual void Logout() = 0;
};

// Does not check that the SDK has started: SocialNetworkService does so before it calls Login
// here, so callers should come through the service.
class SocialNetworkLoginModel final : public ISocialNetworkLoginModel, public TaskOwner {
public:
    // Asked for at each login. The names are passed to the SDK as they stand, so they have to be
    // ones it knows.
    static constexpr const char* Permissions[] = {"gaming_profile", "gaming_user_picture"};

    Task<std::optional<SocialNetworkToken>> Login() override;
    const ReactiveProperty<bool>& IsLogged() const override { return _isLogged; }
    void Logout() override;

private:
    ISocialNetworkSdk& _sdk = Inject();
    ILogger& _logger = Inject();
    ReactiveProperty<bool> _isLogged{false};
};

/// Starts the social network's SDK, and lets its login through once it runs.
class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;

    virtual const ReactiveProperty<bool>& IsInitialized() const = 0;
    virtual const ReactiveProperty<bool>& IsLogged() const = 0;
    /// Fails while the SDK has not started.
    virtual Task<std::optional<SocialNetworkToken>> Login() = 0;
    virtual void Logout() = 0;
};

// Initialize has to run, and its task to finish, before Login can succeed.
class SocialNetworkService final : public ISocialNetworkService, public IInitializable, public TaskOwner {
public:
    void Initialize() override;
    const ReactiveProperty<bool>& IsInitialized() const override { return _isInitialized; }
    const ReactiveProperty<bool>& IsLogged() const override { return _login.IsLogged(); }
    Task<std::optional<SocialNetworkToken>> Login() override;
    void Logout() override { _login.Logout(); }
    // Not part of ISocialNetworkService, so holders of the interface cannot reach it. Off mobile
    // it does nothing.
    void EnableTracking(bool enable);

private:
    Task<> InitCallback();

    ISocialNetworkLoginModel& _login = Inject();
    IPreferencesManager& _preferences = Inject();
    const IPlatformProvider& _platform = Inject();
    ISocialNetworkSdk& _sdk = Inject();
    ILogger& _logger = Inject();
    // Raised at once when the SDK already runs, otherwise at the end of InitCallback.
    ReactiveProperty<bool> _isInitialized{false};
};

/// A social-network login: its access token is the credential. Bound only where the device has the SDK.
class SocialNetworkAuthenticator final : public AuthenticatorBase, public TaskOwner {
public:
    static constexpr const char* ProviderName = "social-network";

    SocialNetworkAuthenticator();

    brackwold::AuthenticationType AuthenticationType() const override { return AuthenticationType::SocialNetwork; }
    const ReactiveProperty<bool>& IsInitialized() const override { return _service.IsInitialized(); }
    std::string ProviderId() const override { return ProviderName; }
    Task<std::optional<CloudCredential>> GetCredential() override;
    // Also the first step of each GetCredential, so it runs even when nobody is logged in.
    void SignOut() override { _service.Logout(); }

private:
    ISocialNetworkService& _service = Inject();
};

} // namespace brackwold
