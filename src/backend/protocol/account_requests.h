#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"

#include <optional>
#include <string>

// What a player tells the backend about their account, their device, and others' behaviour.
namespace brackwold {

NAMED_ENUM(ReportReason, OffensiveName, SuspectedCheating, AbusiveChat, GuildOffensiveName, Other = 99);
NAMED_ENUM(DeleteAccountReason, GameTooHard, GameIsBoring, TooManyAdsExpensive, Other = 99);

/// One of the two ids is set: a player's, or a guild's (which is always reported for its name).
struct ReportSuspectedBehaviourRequest {
    std::optional<std::string> ReportedID;
    std::optional<std::string> ReportedGuildID;
    brackwold::ReportReason ReportReason = brackwold::ReportReason::OffensiveName;
    std::optional<std::string> Name;
    RECORD(ReportSuspectedBehaviourRequest, ReportedID, ReportedGuildID, ReportReason, Name);
};

/// AdditionalInfo is the player's own words, empty when they wrote none.
struct DeleteAccountRequest {
    brackwold::DeleteAccountReason DeleteAccountReason = brackwold::DeleteAccountReason::Other;
    std::optional<std::string> AdditionalInfo;
    std::optional<std::string> AppVersion;
    std::optional<std::string> DeviceModel;
    std::optional<std::string> OperatingSystem;
    int BundleVersion = 0;
    RECORD(DeleteAccountRequest, DeleteAccountReason, AdditionalInfo, AppVersion, DeviceModel, OperatingSystem,
           BundleVersion);
};

/// The device's identifiers and push token. Those that this platform lacks stay empty or null.
struct SyncUserMetaDataRequest {
    std::optional<std::string> Idfa;
    std::optional<std::string> AndroidAdvertisingId;
    std::optional<std::string> AdId;
    std::optional<std::string> DeviceId;
    std::optional<std::string> PushToken;
    RECORD(SyncUserMetaDataRequest, Idfa, AndroidAdvertisingId, AdId, DeviceId, PushToken);
};

} // namespace brackwold
