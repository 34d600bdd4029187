#pragma once

#include "base/records/record.h"

#include <optional>
#include <string>

namespace brackwold {

/// What the game tells the service about the device, for its own account. Any of them may be unknown.
struct UpdateUserMetaDataRequest {
    std::optional<std::string> Idfa;
    std::optional<std::string> AndroidAdvertisingId;
    std::optional<std::string> AdId;
    std::optional<std::string> DeviceId;
    std::optional<std::string> PushToken;
    RECORD(UpdateUserMetaDataRequest, Idfa, AndroidAdvertisingId, AdId, DeviceId, PushToken);
};

/// Why a player leaves: 0, 1, 2, or 99 for another reason told in AdditionalInfo.
struct AccountDeletionRequest {
    int DeleteAccountReason = 0;
    std::optional<std::string> AdditionalInfo;
    std::optional<std::string> AppVersion;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> OperatingSystem;
    std::optional<std::string> BundleVersion;
    RECORD(AccountDeletionRequest, DeleteAccountReason, AdditionalInfo, AppVersion, DeviceModel, OperatingSystem,
           BundleVersion);
};

/// The deletion queue's entry for an account: the request, and when it came (ms).
struct AccountDeletionEntry {
    std::int64_t RequestedAt = 0;
    AccountDeletionRequest Request;
    RECORD(AccountDeletionEntry, RequestedAt, Request);
};

} // namespace brackwold
