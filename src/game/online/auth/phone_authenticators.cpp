/*
 * Turns two phone sign-ins, the platform's games service and a social network, into credentials
 * for the cloud. Each has a start that runs in the background and raises an IsInitialized flag at
 * its end, and a GetCredential that gives an empty optional when the player or provider declines.
 * The social network's call passes from the authenticator to the service, which checks that the
 * SDK runs, and on to the login model, which talks to the SDK.
 */
#include "game/online/auth/phone_authenticators.h"

#include "engine/device/phone_services.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"

#include <stdexcept>

namespace brackwold {

GamesServicesAuthenticator::GamesServicesAuthenticator() {
    _logger.SetTag("GamesService").SetEnabled(true);
    FollowLinkedAccounts();
}

void GamesServicesAuthenticator::Initialize() {
    // Returns without waiting for the platform: whoever needs it watches IsInitialized, which goes
    // up later.
    Start().Forget();
}

Task<> GamesServicesAuthenticator::Start() {
    co_await _platform.Initialize(_environment.IsDebugBuild());
    // Reached only when the platform's start ended without an exception; otherwise the flag stays
    // false.
    _isInitialized.Set(true);
}

Task<std::optional<CloudCredential>> GamesServicesAuthenticator::GetCredential() {
    try {
        co_await _platform.Authenticate();
    } catch (const std::runtime_error& error) {
        _logger.Write(LogType::Error, "Failed to sign into games services", error.what());
        co_return std::nullopt;
    }
    std::string code = _platform.ServerAuthCode();
    // A code that the platform already holds is used first, and a new one is requested only when
    // that is empty.
    if (code.empty())
        code = co_await _platform.RequestServerAuthCode(true);
    if (code.empty()) {
        _logger.Error("Signed into games services but failed to get the server auth code, will not be able to sign "
                      "into the cloud");
        co_return std::nullopt;
    }
    co_return CloudCredential{ProviderName, std::move(code)};
}

void GamesServicesAuthenticator::SignOut() {
    _platform.SignOut();
}

Task<std::optional<SocialNetworkToken>> SocialNetworkLoginModel::Login() {
    std::optional<SocialNetworkToken> token = co_await _sdk.Login({std::begin(Permissions), std::end(Permissions)});
    // The outcome only: the SDK's own answer carries the access token.
    _logger.LogRelease("Login Callback: {}", token ? "logged in" : "not logged in");
    if (!token) {
        _logger.Log("User cancelled login");
        // Lowers the flag that an earlier successful login may have raised.
        _isLogged.Set(false);
        co_return std::nullopt;
    }
    _logger.Log("SN User: {}", token->UserId);
    for (const std::string& permission : token->Permissions)
        _logger.Log("User Permissions: {}", permission);
    _isLogged.Set(true);
    co_return token;
}

void SocialNetworkLoginModel::Logout() {
    _sdk.Logout();
}

void SocialNetworkService::Initialize() {
    // With the SDK already running there is nothing to await, so the flag is up before Initialize
    // returns.
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        _isInitialized.Set(true);
        return;
    }
    InitCallback().Forget();
}

Task<> SocialNetworkService::InitCallback() {
    co_await _sdk.Initialize();
    // The end of the await does not prove success, so the SDK is asked again. On failure the flag
    // stays down and Login keeps throwing.
    if (!_sdk.IsInitialized()) {
        _logger.Error("Failed to Initialize the social network SDK");
        co_return;
    }
    _sdk.ActivateApp();
    // The stored consent is applied before the flag goes up, so whoever reacts to IsInitialized
    // finds tracking already set.
    EnableTracking(_preferences.GdprAccepted());
    _isInitialized.Set(true);
}

void SocialNetworkService::EnableTracking(bool enable) {
    if (_platform.IsMobile())
        _sdk.SetAdvertiserTracking(enable);
}

Task<std::optional<SocialNetworkToken>> SocialNetworkService::Login() {
    if (!_sdk.IsInitialized()) {
        _logger.Error("Social network SDK not Initialized");
        // An SDK that has not started is an exception, while a cancelled login is an empty
        // optional, so callers can tell the two apart. In a coroutine the exception reaches
        // whoever awaits the task.
        throw std::runtime_error("Social network SDK not Initialized");
    }
    co_return co_await _login.Login();
}

SocialNetworkAuthenticator::SocialNetworkAuthenticator() {
    FollowLinkedAccounts();
}

Task<std::optional<CloudCredential>> SocialNetworkAuthenticator::GetCredential() {
    // Every sign-in starts with a fresh login.
    SignOut();
    const std::optional<SocialNetworkToken> token = co_await _service.Login();
    if (!token)
        co_return std::nullopt;
    co_return CloudCredential{ProviderName, token->Token};
}

} // namespace brackwold
