#include "game/online/auth/cloud_authentication_service.h"

#include "backend/protocol/retry_pause.h"
#include "base/frame/frame_loop.h"
#include "base/lifetime/disposable.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/app_config.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/i_dispatcher.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/i_authentication_model.h"
#include "game/online/auth/i_authenticator.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/ui/messages/i_generic_message_service.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace brackwold {
namespace {

// The account errors of the sign-in client: the credential belongs to another account already.
constexpr int AccountExistsWithDifferentCredential = 6;
constexpr int EmailAlreadyInUse = 8;
constexpr int CredentialAlreadyInUse = 10;

// While the backend cannot be reached, the game tries again after 5 s, 10 s, 20 s... up to two minutes, or after the
// backend's Retry-After when that is longer, each wait spread (SpreadPause), so that the games that lost the same
// server do not all come back at once.
constexpr float FirstRetrySeconds = 5;
constexpr float LongestRetrySeconds = 120;

// A session whose token the backend took and then refused has ended on the server (the account signed in too often
// elsewhere, signed out there, expired): the game signs in again at once, twice in a row at most. A token refused
// before the backend took any request made with it, or a third end in a row, says that the backend does not take the
// tokens that it gives for now (its nodes disagree on their key), and another sign-in at once would be refused again:
// the game signs in again after 1 s, 2 s, 4 s... up to five minutes, spread, and plays on offline meanwhile. A
// sign-in whose token the backend took and still holds half a minute later ends the run.
constexpr int PromptRenewals = 2;
constexpr float FirstHeldBackSeconds = 1;
constexpr float LongestHeldBackSeconds = 300;
constexpr double HeldSeconds = 30;

/// How long toasts that tell of the online features stay, long enough to read two sentences.
constexpr float RefusalToastSeconds = 5;

float RetrySeconds(int outages, int askedSeconds, IRandom& random) {
    return SpreadPause(
        std::max(GrowingPause(outages, FirstRetrySeconds, LongestRetrySeconds), static_cast<float>(askedSeconds)),
        random);
}

/// A sign-in that the backend refused for now waits what it asked, and a little longer at random (SpreadPause), so
/// that the players behind one address whom it refused together do not all come back in the same second.
float RefusedRetrySeconds(int askedSeconds, IRandom& random) {
    return SpreadPause(static_cast<float>(askedSeconds), random);
}

bool HasProvider(const CloudUser& user, const std::string& providerId) {
    return std::ranges::find(user.Providers, providerId) != user.Providers.end();
}

} // namespace

CloudAuthenticationService::CloudAuthenticationService() {
    _logger.SetTag("CloudAuthService").SetEnabled(true);
    // Without a way to sign in there is nothing for the providers to do, and the sign-in block offers none of them.
    const std::vector<IAuthenticator*> authenticators = InjectAll();
    for (IAuthenticator* authenticator : _cloud.SignIn() ? authenticators : std::vector<IAuthenticator*>()) {
        if (_authenticators.ContainsKey(authenticator->AuthenticationType()))
            throw std::logic_error(fmt::format("Two authenticators for {}", authenticator->AuthenticationType()));
        _authenticators.Add(authenticator->AuthenticationType(), authenticator);
    }
}

void CloudAuthenticationService::Initialize() {
    if (!_app.LoginEnabled || !_cloud.IsInitialized())
        return;
    if (ISignInClient* client = _cloud.SignIn())
        client->SessionEnded().Subscribe([this](const SessionEnd& end) { OnSessionEnded(end); }).AddTo(_disposer);
    std::vector<Observable<bool>> ready;
    for (const auto& [type, authenticator] : _authenticators)
        ready.push_back(authenticator->IsInitialized());
    if (!ready.empty()) {
        CombineLatestNonAlloc(_scenes.OnSceneInitialized().IfEqual(SceneIndex::Main).First(),
                              CombineLatestValuesAreAllTrue(ready).IfTrue().First(),
                              _network.IsConnected().IfTrue().First())
            .First()
            .Subscribe([this] { SignInByItself().Forget(); })
            .AddTo(_disposer);
    }
    // Coming back tries again at once after an outage, but a refusal's time is the backend's to give.
    _dispatcher.OnApplicationPauseExit()
        .Subscribe([this] {
            if (!_waitsOutRefusal)
                _retryWait.Cancel();
        })
        .AddTo(_disposer);
    CombineLatest([](AuthenticationType type, bool isConnected,
                     bool isSignedIn) { return StateFor(type, isConnected, isSignedIn); },
                  _model.AuthenticationType(), _network.IsConnected(), _isAuthenticated)
        .Subscribe([this](AuthenticationStateType state) { _state.Set(state); })
        .AddTo(_disposer);
}

AuthenticationStateType CloudAuthenticationService::StateFor(AuthenticationType type, bool isConnected,
                                                             bool isSignedIn) {
    using enum AuthenticationStateType;
    switch (type) {
    case AuthenticationType::Unknown:
    case AuthenticationType::SignedOut: return isConnected ? NotLogged : NoInternet;
    case AuthenticationType::GamesServices:
    case AuthenticationType::AppleSignIn:
    case AuthenticationType::SocialNetwork:
    case AuthenticationType::Editor: return !isConnected ? LoggedAndNoInternet : isSignedIn ? Logged : NotLogged;
    }
    throw std::out_of_range(fmt::format("type is out of range: {}", static_cast<int>(type)));
}

void CloudAuthenticationService::SetAuthenticationState(AuthenticationType type, bool isConnected, bool isSignedIn) {
    _state.Set(StateFor(type, isConnected, isSignedIn));
}

Task<> CloudAuthenticationService::SignInByItself(float heldBackSeconds) {
    if (std::exchange(_isSigningInByItself, true))
        co_return;
    const Finally done([this] {
        _isSigningInByItself = false;
        _isHoldingBack = false;
        _attemptUnderWay.Set(false);
        _waitsOutRefusal = false;
        _outages = 0;
        _toldOfRefusal = false;
    });
    for (bool first = true;; first = false) {
        if (!first || heldBackSeconds > 0) {
            _waitsOutRefusal = first || _refusedForSeconds > 0;
            const float wait = first              ? heldBackSeconds
                               : _waitsOutRefusal ? RefusedRetrySeconds(_refusedForSeconds, _jitter)
                                                  : RetrySeconds(++_outages, _askedSeconds, _jitter);
            _retryWait = CancellationTokenSource();
            co_await SuppressCancellation(AwaitSeconds(wait, _retryWait.Token(), TimeType::Real));
            _waitsOutRefusal = false;
            // Signed in or out by the player meanwhile.
            if (_isAuthenticated.Value() || _model.GetState() == AuthenticationType::SignedOut)
                co_return;
        }
        _metOutage = false;
        _refusedForSeconds = 0;
        _askedSeconds = 0;
        _attemptUnderWay.Set(true);
        co_await TryLogin();
        _attemptUnderWay.Set(false);
        // Any other failure is a fault that another attempt would only repeat.
        if ((!_metOutage && _refusedForSeconds == 0) || _isAuthenticated.Value() ||
            _model.GetState() == AuthenticationType::SignedOut)
            co_return;
    }
}

Task<> CloudAuthenticationService::TryLogin() {
    if (_model.GetState() != AuthenticationType::SignedOut)
        co_await ReLogin();
}

Task<> CloudAuthenticationService::ReLogin() {
    if (!UserIsNotNull()) {
        co_await SignInAs(AuthTypeForLogin(), false);
    } else if (co_await ReloadUser()) {
        if (!IsOvertakenByLogout(false))
            OnSignedIn();
    } else {
        co_await SignInAs(_model.GetState(), false);
    }
}

AuthenticationType CloudAuthenticationService::AuthTypeForLogin() const {
    const AuthenticationType type = _model.GetState();
    if (type != AuthenticationType::Unknown)
        return type;
    if (_platform.IsAndroid())
        return AuthenticationType::GamesServices;
    return _platform.IsIos() ? AuthenticationType::AppleSignIn : AuthenticationType::Editor;
}

Task<> CloudAuthenticationService::Login(AuthenticationType type) {
    co_await SignInAs(type, true);
}

Task<> CloudAuthenticationService::SignInAs(AuthenticationType type, bool byPlayer) {
    IAuthenticator* authenticator = Find(type);
    if (!authenticator) {
        _logger.Error("Authenticator for {} is not found", type);
        co_return;
    }
    try {
        if (const CloudUser* user = Client().CurrentUser(); user && HasProvider(*user, authenticator->ProviderId())) {
            if (co_await ReloadUser()) {
                if (!IsOvertakenByLogout(byPlayer)) {
                    _model.SetState(type);
                    OnSignedIn();
                }
                co_return;
            }
            Client().SignOut();
        }
        std::optional<CloudCredential> credential = co_await authenticator->GetCredential();
        if (!credential) {
            // The authenticator has told why, at its own level.
            _logger.Log("Credential is null for {}", type);
            if (authenticator->IsHeldBack())
                _metOutage = true;
            co_return;
        }
        if (!UserIsNotNull()) {
            if (co_await SignInWithCredential(*std::move(credential), byPlayer)) {
                if (!IsOvertakenByLogout(byPlayer)) {
                    _model.SetState(type);
                    OnSignedIn();
                }
            } else if ((!_metOutage || _outages == 0) && _refusedForSeconds == 0) {
                // Its cause is logged already, at its own level; an outage once, however often it is met.
                _logger.Warning("Cloud login failed, user is null");
            }
        } else if (co_await LinkWithCredential(*std::move(credential), type) && !IsOvertakenByLogout(byPlayer)) {
            _model.SetState(type);
            OnSignedIn();
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (...) {
        _logger.Exception();
    }
}

Task<bool> CloudAuthenticationService::SignInWithCredential(CloudCredential credential, bool byPlayer) {
    // Before the backend's Retry-After has passed the sign-in would only be refused again: it is answered here.
    if (const double left = _refusedUntil - _frames.Time(TimeType::Real); left > 0) {
        NoteRefusal(
            CloudError(CallableStatusCode::ResourceExhausted, 0, "Refused for now", static_cast<int>(std::ceil(left))),
            byPlayer);
        co_return false;
    }
    try {
        co_await Client().SignIn(std::move(credential));
        co_return UserIsNotNull();
    } catch (const CloudError& error) {
        if (error.AccountCode == AccountExistsWithDifferentCredential || error.AccountCode == EmailAlreadyInUse)
            ShowAlreadyInUse();
        if (IsRefusedForNow(error)) {
            NoteRefusal(error, byPlayer);
        } else if (IsOutage(error.Status)) {
            _askedSeconds = error.RetryAfterSeconds;
            NoteOutage("SignInWithCredentialAsync encountered an error", error.what());
        } else {
            _canReachBackend.Set(true);
            _logger.Write(LogType::Error, "SignInWithCredentialAsync encountered an error", error.what());
        }
    } catch (const OperationCanceled& cancelled) {
        _logger.Write(LogType::Error, "SignInWithCredentialAsync cancelled", cancelled.what());
    }
    co_return false;
}

Task<bool> CloudAuthenticationService::LinkWithCredential(CloudCredential credential, AuthenticationType type) {
    try {
        co_await Client().Link(std::move(credential));
        co_return UserIsNotNull();
    } catch (const CloudError& error) {
        if (error.AccountCode == AccountExistsWithDifferentCredential || error.AccountCode == EmailAlreadyInUse ||
            error.AccountCode == CredentialAlreadyInUse)
            ShowAlreadyInUse();
        if (IsOutage(error.Status))
            NoteOutage("LinkWithCredentialAsync encountered an error", error.what());
        else
            _logger.Write(LogType::Error, "LinkWithCredentialAsync encountered an error", error.what());
    } catch (const OperationCanceled& cancelled) {
        _logger.Write(LogType::Error, "LinkWithCredentialAsync cancelled", cancelled.what());
    }
    // The provider's own sign-in would otherwise disagree with the account.
    if (IAuthenticator* authenticator = Find(type))
        authenticator->SignOut();
    co_return false;
}

Task<bool> CloudAuthenticationService::ReloadUser() {
    try {
        const std::optional<CloudUser> user = co_await Client().Reload();
        co_return user.has_value();
    } catch (const CloudError& error) {
        if (IsOutage(error.Status))
            NoteOutage("Reloading the user failed", error.what());
        else
            _logger.Exception();
    } catch (const OperationCanceled&) { // NOLINT(bugprone-empty-catch): a canceled reload reloaded nothing
    }
    co_return false;
}

bool CloudAuthenticationService::IsOvertakenByLogout(bool byPlayer) const {
    // A sign-in by the game starts only while the player has not signed out, so the type says that one came since.
    if (byPlayer || _model.GetState() != AuthenticationType::SignedOut)
        return false;
    Client().SignOut();
    _logger.LogRelease("Signed out while signing in; the sign-in is dropped");
    return true;
}

void CloudAuthenticationService::NoteRefusal(const CloudError& error, bool byPlayer) {
    _refusedForSeconds = error.RetryAfterSeconds;
    _refusedUntil = std::max(_refusedUntil, _frames.Time(TimeType::Real) + error.RetryAfterSeconds);
    _canReachBackend.Set(true);
    // Told once while the game waits it out by itself; a player's own tap is always answered.
    if (std::exchange(_toldOfRefusal, true) && !byPlayer)
        return;
    _logger.Write(LogType::Warning, "SignInWithCredentialAsync was refused for now",
                  fmt::format("{}; the backend takes it again in {} s", error.what(), error.RetryAfterSeconds));
    _messages.ShowToaster(ScriptLocalization::sign_in_refused_for_now(), RefusalToastSeconds);
}

void CloudAuthenticationService::NoteOutage(std::string_view what, std::string_view detail) {
    _metOutage = true;
    _canReachBackend.Set(false);
    if (_outages == 0)
        _logger.Write(LogType::Warning, what, detail);
}

void CloudAuthenticationService::OnSignedIn() {
    _outages = 0;
    _signedInAt = _frames.Time(TimeType::Real);
    _toldOfRefusal = false;
    _canReachBackend.Set(true);
    _isAuthenticated.Set(false);
    _model.ClearLinkedAccounts();
    _user = *Client().CurrentUser();
    for (const std::string& provider : _user->Providers) {
        for (const auto& [type, authenticator] : _authenticators) {
            if (authenticator->ProviderId() == provider) {
                _model.SetLinkedAccount(type);
                break;
            }
        }
    }
    _preferences.SetBackendUserId(_user->UserId);
    _logger.LogRelease("Signed in, with {} provider(s) linked", _model.LinkedAccounts().Count());
    _isAuthenticated.Set(true);
    const AuthenticationType type = _model.GetState();
    const bool isChosen = type != AuthenticationType::Unknown && type != AuthenticationType::SignedOut;
    SetAuthenticationState(isChosen ? type : AuthTypeForLogin(), _network.IsConnected().Value(), true);
}

Task<> CloudAuthenticationService::Unlink(AuthenticationType type) {
    IAuthenticator* authenticator = Find(type);
    if (!authenticator) {
        _logger.Error("Authenticator for {} is not found", type);
        co_return;
    }
    try {
        co_await Client().Unlink(authenticator->ProviderId());
        OnSignedIn();
    } catch (const CloudError& error) {
        _logger.Write(IsServiceAnswer(error) ? LogType::Warning : LogType::Error, "UnlinkAsync encountered an error",
                      error.what());
    } catch (const OperationCanceled& cancelled) {
        _logger.Write(LogType::Error, "UnlinkAsync was canceled.", cancelled.what());
    }
}

Task<bool> CloudAuthenticationService::RenewSignIn() {
    if (_renewing) {
        co_await AwaitUntil([this] { return !_renewing; }, _disposer.Token());
        co_return _isAuthenticated.Value();
    }
    // Signed out by the player, or never signed in: nothing to renew.
    if (!_isAuthenticated.Value() || _model.GetState() == AuthenticationType::SignedOut)
        co_return false;
    // The client ends its user when the backend refuses its token; while it has one, the refused token was an older
    // one, and the sign-in that replaced it holds.
    if (UserIsNotNull())
        co_return true;
    _renewing = true;
    const Finally done([this] { _renewing = false; });
    _logger.LogRelease("The backend ended the sign-in; signing in again");
    // The steps of Login for a client without a user: the provider's credential, then the sign-in.
    const AuthenticationType type = AuthTypeForLogin();
    IAuthenticator* authenticator = Find(type);
    std::optional<CloudCredential> credential;
    if (!authenticator)
        _logger.Error("Authenticator for {} is not found", type);
    else if (credential = co_await authenticator->GetCredential(); !credential)
        _logger.Log("Credential is null for {}", type);
    _metOutage = authenticator && !credential && authenticator->IsHeldBack();
    _refusedForSeconds = 0;
    const bool signedIn = credential && co_await SignInWithCredential(*std::move(credential), false);
    // The player's logout wins over a sign-in that it overtook.
    if (std::exchange(_logoutWhileRenewing, false)) {
        if (signedIn)
            Client().SignOut();
        co_return false;
    }
    if (!signedIn) {
        // Told above; the features go to their signed-out state. A backend that could not be reached is tried again.
        _isAuthenticated.Set(false);
        if (_refusedForSeconds > 0) {
            SignInByItself(RefusedRetrySeconds(_refusedForSeconds, _jitter)).Forget();
        } else if (_metOutage) {
            ++_outages;
            SignInByItself().Forget();
        }
        co_return false;
    }
    _model.SetState(type);
    OnSignedIn();
    co_return true;
}

void CloudAuthenticationService::OnSessionEnded(const SessionEnd& end) {
    if (!end.WasNeverTaken && _frames.Time(TimeType::Real) - _signedInAt >= HeldSeconds) {
        _endsInRow = 0;
        _heldBack = 0;
    }
    ++_endsInRow;
    if (!end.WasNeverTaken && _endsInRow <= PromptRenewals) {
        RenewSignIn().Forget();
        return;
    }
    // Signed out by the player, or signing in again already.
    if (!_isAuthenticated.Value() || _model.GetState() == AuthenticationType::SignedOut || _renewing)
        return;
    const float pause = SpreadPause(GrowingPause(++_heldBack, FirstHeldBackSeconds, LongestHeldBackSeconds), _jitter);
    // Told once for each run; the features go to their signed-out state, as in an outage.
    _logger.Write(_heldBack == 1 ? LogType::Warning : LogType::Log, "The backend refused the token of a new sign-in",
                  fmt::format("signing in again in {:.1f} s", pause));
    _isHoldingBack = true;
    _isAuthenticated.Set(false);
    SignInByItself(pause).Forget();
}

bool CloudAuthenticationService::IsHeldBack() const {
    return _isHoldingBack;
}

bool CloudAuthenticationService::IsSignedOutByPlayer() const {
    return _model.GetState() == AuthenticationType::SignedOut;
}

void CloudAuthenticationService::Logout() {
    _logoutWhileRenewing = _renewing;
    _retryWait.Cancel();
    if (ISignInClient* client = _cloud.SignIn())
        client->SignOut();
    _isAuthenticated.Set(false);
    _model.ClearLinkedAccounts();
    for (const auto& [type, authenticator] : _authenticators)
        authenticator->SignOut();
    _model.SetState(AuthenticationType::SignedOut);
    _logger.LogRelease("Signed out");
}

bool CloudAuthenticationService::UserIsNotNull() const {
    const ISignInClient* client = _cloud.SignIn();
    return client && client->CurrentUser();
}

ISignInClient& CloudAuthenticationService::Client() const {
    ISignInClient* client = _cloud.SignIn();
    if (!client)
        throw CloudError(CallableStatusCode::Unavailable, 0, "There is no sign-in client");
    return *client;
}

IAuthenticator* CloudAuthenticationService::Find(AuthenticationType type) const {
    IAuthenticator* const* found = _authenticators.Find(type);
    return found ? *found : nullptr;
}

void CloudAuthenticationService::ShowAlreadyInUse() const {
    _messages.ShowMessage(ScriptLocalization::error_oops(), ScriptLocalization::link_account_already_in_use());
}

} // namespace brackwold
