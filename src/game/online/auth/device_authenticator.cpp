#include "game/online/auth/device_authenticator.h"

#include "base/files/i_file_system.h"
#include "game/app/logging/i_logger.h"
#include "game/online/cloud/device_credential.h"

#include <utility>

namespace brackwold {

DeviceAuthenticator::DeviceAuthenticator() {
    FollowLinkedAccounts();
}

std::string DeviceAuthenticator::ProviderId() const {
    return DeviceCredential::Provider;
}

Task<std::optional<CloudCredential>> DeviceAuthenticator::GetCredential() {
    try {
        CloudCredential credential = _credential.Get();
        _cannotKeep = false;
        return CompletedTask(std::optional<CloudCredential>(std::move(credential)));
    } catch (const FileError& error) {
        // A full disk is the device's condition, and passes: no account is made that the device would lose, and the
        // game signs in at a later try. Told once, not at every try.
        if (!std::exchange(_cannotKeep, true))
            _logger.Write(LogType::Warning, "The device account's secret cannot be kept for now", error.what());
    }
    return CompletedTask(std::optional<CloudCredential>());
}

} // namespace brackwold
