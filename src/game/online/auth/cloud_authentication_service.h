#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/cancellation.h"
#include "base/random/random.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/auth/i_sign_in_renewal.h"
#include "game/online/cloud/i_cloud_clients.h"

#include <optional>
#include <vector>

namespace brackwold {

class FrameLoop;
class IAuthenticationModel;
class IAuthenticator;
class ICloudSdkService;
class IDispatcher;
class IGenericMessageService;
class ILogger;
class INetworkConnectionProvider;
class IPlatformProvider;
class ISceneManagementService;
struct AppConfig;

/// Turns a provider's credential into a signed-in backend account, or adds it to the one signed in. The first time
/// the main screen shows with every provider ready and the network up, it signs in again as the player last did.
/// When that sign-in cannot reach the backend, it tries again by itself after a growing wait, and at once when the
/// game comes back to the foreground, one attempt at a time, until it is in or the player signs out. When the backend
/// refuses it for now (too many new accounts from one address), the player is told that online play is not available
/// for now, and the game tries again once the time that the backend gave has passed, and not before.
///
/// When the backend ends the session by itself (the account signed in too often elsewhere, or signed out there), it
/// signs in once more as at a start; the online features see a new sign-in. When the backend refuses the tokens that
/// it has just given, it signs in again only after a pause that grows, and the player plays on offline meanwhile. No
/// sign-in goes out before a refusal's Retry-After has passed, the player's own included.
///
/// It logs what happened and never a credential, a token or the backend's raw answer.
class CloudAuthenticationService final : public IAuthenticationService,
                                         public ISignInRenewal,
                                         public IInitializable,
                                         public TaskOwner {
public:
    CloudAuthenticationService();

    void Initialize() override;

    const OrderedDictionary<AuthenticationType, IAuthenticator*>& Authenticators() const override {
        return _authenticators;
    }
    const ReactiveProperty<bool>& IsAuthenticated() const override { return _isAuthenticated; }
    const ReactiveProperty<AuthenticationStateType>& AuthenticationState() const override { return _state; }
    const ReactiveProperty<bool>& IsSigningInByItself() const override { return _attemptUnderWay; }
    const ReactiveProperty<bool>& CanReachBackend() const override { return _canReachBackend; }
    Task<> Login(AuthenticationType type) override;
    std::string UserId() const override { return _user ? _user->UserId : std::string(); }
    const CloudUser* CurrentUser() const override { return _user ? &*_user : nullptr; }
    void Logout() override;
    Task<> Unlink(AuthenticationType type) override;
    Task<bool> RenewSignIn() override;
    bool IsHeldBack() const override;
    bool IsSignedOutByPlayer() const override;

    /// The state that the sign-in block shows for a chosen type, the network and the sign-in.
    static AuthenticationStateType StateFor(AuthenticationType type, bool isConnected, bool isSignedIn);

private:
    /// The sign-in that the game makes by itself, and its attempts again while the backend cannot be reached or has
    /// refused it for now. With a pause, the first attempt waits it out, as a refusal's.
    Task<> SignInByItself(float heldBackSeconds = 0);
    Task<> TryLogin();
    Task<> ReLogin();
    /// Login, by the player or by the game itself.
    Task<> SignInAs(AuthenticationType type, bool byPlayer);
    /// True when the game began the sign-in and the player signed out meanwhile: the sign-in is dropped.
    bool IsOvertakenByLogout(bool byPlayer) const;
    /// Logs a sign-in that could not reach the backend once for each outage, as the game tries again by itself.
    void NoteOutage(std::string_view what, std::string_view detail);
    /// Notes a sign-in that the backend refused for now, and tells the player and the log once for the game's own
    /// attempts, and at every attempt of the player's.
    void NoteRefusal(const CloudError& error, bool byPlayer);
    AuthenticationType AuthTypeForLogin() const;
    Task<bool> SignInWithCredential(CloudCredential credential, bool byPlayer);
    Task<bool> LinkWithCredential(CloudCredential credential, AuthenticationType type);
    Task<bool> ReloadUser();
    /// The backend refused the session's token: the game signs in again at once, or after a pause that grows while
    /// the backend refuses the tokens that it gives.
    void OnSessionEnded(const SessionEnd& end);
    void OnSignedIn();
    void SetAuthenticationState(AuthenticationType type, bool isConnected, bool isSignedIn);
    bool UserIsNotNull() const;
    ISignInClient& Client() const;
    IAuthenticator* Find(AuthenticationType type) const;
    void ShowAlreadyInUse() const;

    IAuthenticationModel& _model = Inject();
    IDisposer& _disposer = Inject();
    INetworkConnectionProvider& _network = Inject();
    ILogger& _logger = Inject();
    ICloudSdkService& _cloud = Inject();
    IPreferencesManager& _preferences = Inject();
    const AppConfig& _app = Inject();
    ISceneManagementService& _scenes = Inject();
    const IPlatformProvider& _platform = Inject();
    IGenericMessageService& _messages = Inject();
    IDispatcher& _dispatcher = Inject();
    const FrameLoop& _frames = Inject();
    ReactiveProperty<bool> _isAuthenticated{false};
    ReactiveProperty<AuthenticationStateType> _state{AuthenticationStateType::Logged};
    std::optional<CloudUser> _user;
    bool _renewing = false;
    bool _logoutWhileRenewing = false;
    bool _isSigningInByItself = false;
    ReactiveProperty<bool> _attemptUnderWay{false};
    /// The backend could not be reached during the last attempt, or the credential was held back for now: the
    /// attempt is made again.
    bool _metOutage = false;
    ReactiveProperty<bool> _canReachBackend{true};
    /// The backend refused the last attempt for now and takes it again after so many seconds; 0 when it did not.
    int _refusedForSeconds = 0;
    /// No sign-in goes out before this, in the frames' real seconds: the backend's Retry-After.
    double _refusedUntil = 0;
    /// The player has been told of the refusal, since the last sign-in.
    bool _toldOfRefusal = false;
    /// The wait under way is a refusal's, which coming back to the foreground does not cut short.
    bool _waitsOutRefusal = false;
    /// Attempts in a row that could not reach the backend.
    int _outages = 0;
    /// The Retry-After of the last attempt that met an outage, in seconds.
    int _askedSeconds = 0;
    /// Session ends since the last sign-in whose token held, and the pauses that they cost.
    int _endsInRow = 0;
    int _heldBack = 0;
    /// The game waits before it signs in again, as the backend refused the token of its last sign-in.
    bool _isHoldingBack = false;
    /// When the last sign-in came, in the frames' real seconds.
    double _signedInAt = 0;
    /// The wait before the next attempt, which coming back to the foreground or a logout cuts short.
    CancellationTokenSource _retryWait;
    Random _jitter;
    OrderedDictionary<AuthenticationType, IAuthenticator*> _authenticators;
};

} // namespace brackwold
