#pragma once

#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/online/auth/authentication_type.h"
#include "game/online/cloud/i_cloud_clients.h"

#include <optional>
#include <string>

namespace brackwold {

/// One way of proving who the player is: it hands the backend a credential, or none when the player or the provider
/// said no. It never throws for a refusal.
class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;

    virtual brackwold::AuthenticationType AuthenticationType() const = 0;
    /// True once the provider can be asked.
    virtual const ReactiveProperty<bool>& IsInitialized() const = 0;
    /// As the backend names it among an account's providers.
    virtual std::string ProviderId() const = 0;
    /// Whether the signed-in account has this provider.
    virtual const ReactiveProperty<bool>& IsLinked() const = 0;
    virtual Task<std::optional<CloudCredential>> GetCredential() = 0;
    /// Whether the last GetCredential gave none only for now, as a device whose disk is full: the sign-in is tried
    /// again later, as after an outage of the backend.
    virtual bool IsHeldBack() const { return false; }
    virtual void SignOut() = 0;
};

} // namespace brackwold
