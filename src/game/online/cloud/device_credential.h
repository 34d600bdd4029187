#pragma once

#include "base/inject/inject.h"
#include "game/online/cloud/i_cloud_clients.h"

#include <optional>
#include <string>

namespace brackwold {

class IClock;
class IEntropy;
class IFileSystem;

/// The secret of this device's account: 256 random bits, made at the first launch and kept in the data folder, where
/// only the player may read it. It is never logged and never shown; the service keeps only its hash.
class DeviceCredential {
public:
    static constexpr const char* FileName = "cloud/device_credential";
    static constexpr const char* Provider = "device";

    /// Makes the secret first if there is none, or if the file does not hold one (which is moved aside).
    CloudCredential Get();

private:
    IFileSystem& _files = Inject();
    IEntropy& _entropy = Inject();
    IClock& _clock = Inject();
    std::optional<std::string> _secret;
};

} // namespace brackwold
