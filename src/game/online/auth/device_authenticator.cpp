#include "game/online/auth/device_authenticator.h"

#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "game/app/logging/i_logger.h"

#include <algorithm>

namespace brackwold {
namespace {

bool IsSecret(const std::string& text) {
    return text.size() == DeviceAuthenticator::SecretBytes * 2 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

DeviceAuthenticator::DeviceAuthenticator() {
    FollowLinkedAccounts();
}

Task<std::optional<CloudCredential>> DeviceAuthenticator::GetCredential() {
    std::optional<std::string> secret = ReadOrMakeSecret();
    if (!secret)
        return CompletedTask(std::optional<CloudCredential>());
    return CompletedTask(std::optional<CloudCredential>(CloudCredential{ProviderName, *std::move(secret)}));
}

std::optional<std::string> DeviceAuthenticator::ReadOrMakeSecret() {
    try {
        if (std::optional<std::string> stored = _files.Read(SecretPath)) {
            if (IsSecret(*stored))
                return stored;
            // Making a new one would lose the account for good; the player can still move the file aside.
            _logger.Error("The device account's secret in {} is damaged, so this device cannot sign in", SecretPath);
            return std::nullopt;
        }
        std::string secret = ToHex(_entropy.NextBytes(SecretBytes));
        _files.Write(SecretPath, secret);
        return secret;
    } catch (const FileError& error) {
        _logger.Write(LogType::Error, "The device account's secret cannot be kept", error.what());
        return std::nullopt;
    }
}

} // namespace brackwold
