#pragma once

#include "game/online/auth/authenticator_base.h"

namespace brackwold {

class DeviceCredential;
class ILogger;

/// The account of this device, for a machine that has none of a phone's providers. Its credential is the device's
/// secret, which the cloud client keeps in the data folder: a new data folder signs in to a new account.
class DeviceAuthenticator final : public AuthenticatorBase {
public:
    DeviceAuthenticator();

    brackwold::AuthenticationType AuthenticationType() const override { return AuthenticationType::Editor; }
    const ReactiveProperty<bool>& IsInitialized() const override { return AlwaysTrueProperty(); }
    std::string ProviderId() const override;
    Task<std::optional<CloudCredential>> GetCredential() override;
    bool IsHeldBack() const override { return _cannotKeep; }
    /// The secret stays: signing in again opens the same account.
    void SignOut() override {}

private:
    DeviceCredential& _credential = Inject();
    ILogger& _logger = Inject();
    /// The last try could not keep the secret.
    bool _cannotKeep = false;
};

} // namespace brackwold
