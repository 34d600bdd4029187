#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/online/auth/authentication_type.h"

#include <string>

namespace brackwold {

class IAuthenticator;
struct CloudUser;

/// Signs the player in to the backend, once by itself at each start and then from the sign-in buttons. Online
/// features watch IsAuthenticated and address their data by UserId.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// In the order in which they were bound.
    virtual const OrderedDictionary<AuthenticationType, IAuthenticator*>& Authenticators() const = 0;
    virtual const ReactiveProperty<bool>& IsAuthenticated() const = 0;
    virtual const ReactiveProperty<AuthenticationStateType>& AuthenticationState() const = 0;
    /// True while an attempt of the sign-in that the game makes by itself has not answered yet: a tap that needs the
    /// account waits for its answer rather than asking for a sign-in that may be about to come.
    virtual const ReactiveProperty<bool>& IsSigningInByItself() const = 0;
    /// False once a sign-in could not reach the backend (it is down, or the network is), until one reaches it again.
    virtual const ReactiveProperty<bool>& CanReachBackend() const = 0;
    /// Signs in with the provider, or adds it to the signed-in account. Failures are logged and told to the player.
    virtual Task<> Login(AuthenticationType type) = 0;
    /// The last signed-in account's id, kept after a logout; empty before the first sign-in of this start.
    virtual std::string UserId() const = 0;
    virtual const CloudUser* CurrentUser() const = 0;
    virtual void Logout() = 0;
    virtual Task<> Unlink(AuthenticationType type) = 0;
};

} // namespace brackwold
