#include "game/online/cloud/device_credential.h"

#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr std::size_t SecretBytes = 32;
/// Far above a credential, which is a line of hex; a larger file is refused unread.
constexpr std::uint64_t MaxFileBytes = 4096;

bool IsSecret(std::string_view text) {
    return text.size() == SecretBytes * 2 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

CloudCredential DeviceCredential::Get() {
    if (!_secret) {
        std::optional<std::string> stored;
        bool isDamaged = false;
        try {
            stored = _files.Read(FileName, MaxFileBytes);
            isDamaged = stored && !IsSecret(*stored);
        } catch (const FileTooLarge&) {
            isDamaged = true;
        }
        if (isDamaged) {
            LogWarning("The device's sign-in file does not hold a credential; a new account will be made");
            // Under a name of its own, so that no file kept before is written over.
            MoveToUnreadable(_files, FileName, _clock.UtcNow().ToUnixTimeSeconds());
            stored.reset();
        }
        if (!stored) {
            stored = ToHex(_entropy.NextBytes(SecretBytes));
            // New files in the data folder are the player's alone.
            _files.Write(FileName, *stored);
        }
        _secret = std::move(stored);
    }
    return {Provider, *_secret};
}

} // namespace brackwold
