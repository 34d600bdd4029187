#pragma once

#include "base/inject/inject.h"
#include "game/online/auth/i_authentication_model.h"
#include "game/online/auth/i_authenticator.h"

namespace brackwold {

/// What every provider shares: it counts as linked while the signed-in account lists its type.
class AuthenticatorBase : public IAuthenticator {
public:
    const ReactiveProperty<bool>& IsLinked() const override { return _isLinked; }

protected:
    AuthenticatorBase() = default;

    /// Call from the constructor of the provider, once its type is known.
    void FollowLinkedAccounts() {
        _isLinked
            .Follow(_model.LinkedAccounts().ObserveCountChanged(true).Map(
                [this] { return _model.LinkedAccounts().Contains(AuthenticationType()); }))
            .AddTo(_disposer);
    }

private:
    IAuthenticationModel& _model = Inject();
    IDisposer& _disposer = Inject();
    ReactiveProperty<bool> _isLinked{false};
};

} // namespace brackwold
