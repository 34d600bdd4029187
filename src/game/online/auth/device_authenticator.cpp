#include "game/online/auth/device_authenticator.h"

#include "base/files/i_file_system.h"
#include "game/app/logging/i_logger.h"
#include "game/online/cloud/device_credential.h"

namespace brackwold {

DeviceAuthenticator::DeviceAuthenticator() {
    FollowLinkedAccounts();
}

std::string DeviceAuthenticator::ProviderId() const {
    return DeviceCredential::Provider;
}

Task<std::optional<CloudCredential>> DeviceAuthenticator::GetCredential() {
    try {
        return CompletedTask(std::optional<CloudCredential>(_credential.Get()));
    } catch (const FileError& error) {
        _logger.Write(LogType::Error, "The device account's secret cannot be kept", error.what());
    }
    return CompletedTask(std::optional<CloudCredential>());
}

} // namespace brackwold
