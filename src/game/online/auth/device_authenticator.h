#pragma once

#include "game/online/auth/authenticator_base.h"

namespace brackwold {

class IEntropy;
class IFileSystem;
class ILogger;

/// The account of this device, for a machine that has none of a phone's providers. Its credential is a random
/// secret of 256 bits, made at the first sign-in and kept in the data folder, readable by the player's user only.
/// The backend keeps only its hash, so the file is the account: a new data folder signs in to a new one.
class DeviceAuthenticator final : public AuthenticatorBase {
public:
    static constexpr const char* ProviderName = "device";
    static constexpr const char* SecretPath = "device_account.secret";
    static constexpr std::size_t SecretBytes = 32;

    DeviceAuthenticator();

    brackwold::AuthenticationType AuthenticationType() const override { return AuthenticationType::Editor; }
    const ReactiveProperty<bool>& IsInitialized() const override { return AlwaysTrueProperty(); }
    std::string ProviderId() const override { return ProviderName; }
    Task<std::optional<CloudCredential>> GetCredential() override;
    /// The secret stays: signing in again opens the same account.
    void SignOut() override {}

private:
    std::optional<std::string> ReadOrMakeSecret();

    IFileSystem& _files = Inject();
    IEntropy& _entropy = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
