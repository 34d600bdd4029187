#pragma once

// Apart from the records, so that adding a function recompiles only what calls functions by name.

#include <string_view>

namespace brackwold {

/// The names of the backend's functions, which client and server must spell alike.
namespace BackendFunctions {
inline constexpr const char* RetrieveServerSettings = "settings-retrieveServerSettings";
inline constexpr const char* CreateUserFunc = "social-createUser";
inline constexpr const char* UpdateNameFunc = "social-updateName";
inline constexpr const char* UpdatePictureFunc = "social-updatePicture";
inline constexpr const char* UpdateStatsFunc = "social-updateStats";
inline constexpr const char* GetUserProfileFunc = "social-getUserProfile";
inline constexpr const char* ClaimMessageContentFunc = "social-claimMessageContent";
inline constexpr const char* ReportSuspectedBehaviourFunc = "antiCheat-playerReport";
inline constexpr const char* RequestAccountDeletionFunc = "account-requestAccountDeletion";
inline constexpr const char* CreateGuildFunc = "guilds-createGuild";
inline constexpr const char* ChangeGuildInfoFunc = "guilds-changeGuildInfo";
inline constexpr const char* SearchGuildFunc = "guilds-searchGuilds";
inline constexpr const char* JoinGuildFunc = "guilds-joinGuild";
inline constexpr const char* LeaveGuildFunc = "guilds-leaveGuild";
inline constexpr const char* GetGuildFunc = "guilds-getGuild";
inline constexpr const char* ManageUserFunc = "guilds-manageUser";
inline constexpr const char* SendMessageFunc = "guilds-sendChatMessage";
inline constexpr const char* GetGuildLeaderboardsFunc = "guilds-leaderboards";
inline constexpr const char* RegisterGuildRunFunc = "guilds-registerGuildMissionRun";
inline constexpr const char* CollectGuildMissionRewardsFunc = "guilds-collectGuildMissionRewards";
inline constexpr const char* TakeOverGuildFunc = "guilds-takeOverGuild";
inline constexpr const char* SyncLeaderboardFunc = "leaderboards-updateLeaderboard";
inline constexpr const char* RetrieveLeaderboardTotalUserCountFunc = "leaderboards-retrieveTotalLeaderboardUserCount";
inline constexpr const char* RetrieveLeaderboardFunc = "leaderboards-retrieveLeaderboard";
inline constexpr const char* RegisterForBossDungeonParticipationFunc = "bossDungeon-registerParticipation";
inline constexpr const char* RegisterPointsForBossDungeonFunc = "bossDungeon-registerPoints";
inline constexpr const char* GetLeaderboardForBossDungeonFunc = "bossDungeon-getLeaderboard";
inline constexpr const char* SyncUserMetaDataFunc = "users-updateUserMetaData";
inline constexpr const char* VerifyReceiptFunc = "purchases-verifyReceipt";
inline constexpr const char* LogAnalyticsEventsFunc = "analytics-logEvents";
inline constexpr const char* SubmitCrashReportFunc = "crashReports-submit";
/// The service's own, for the developers' debug builds alone (backend/developer/developer_records.h).
inline constexpr const char* DeveloperRecordsFunc = "developer-adjustRecords";

/// The names that the service's own code uses.
inline constexpr const char* UpdateUserMetaData = SyncUserMetaDataFunc;
inline constexpr const char* RequestAccountDeletion = RequestAccountDeletionFunc;
inline constexpr const char* VerifyReceipt = VerifyReceiptFunc;

/// Every function that a client may call, served or not yet.
inline constexpr const char* All[] = {
    RetrieveServerSettings,
    CreateUserFunc,
    UpdateNameFunc,
    UpdatePictureFunc,
    UpdateStatsFunc,
    GetUserProfileFunc,
    ClaimMessageContentFunc,
    ReportSuspectedBehaviourFunc,
    RequestAccountDeletionFunc,
    CreateGuildFunc,
    ChangeGuildInfoFunc,
    SearchGuildFunc,
    JoinGuildFunc,
    LeaveGuildFunc,
    GetGuildFunc,
    ManageUserFunc,
    SendMessageFunc,
    GetGuildLeaderboardsFunc,
    RegisterGuildRunFunc,
    CollectGuildMissionRewardsFunc,
    TakeOverGuildFunc,
    SyncLeaderboardFunc,
    RetrieveLeaderboardTotalUserCountFunc,
    RetrieveLeaderboardFunc,
    RegisterForBossDungeonParticipationFunc,
    RegisterPointsForBossDungeonFunc,
    GetLeaderboardForBossDungeonFunc,
    SyncUserMetaDataFunc,
    VerifyReceiptFunc,
    LogAnalyticsEventsFunc,
    SubmitCrashReportFunc,
    DeveloperRecordsFunc,
};

/// Whether calls of the function act for a signed-in account: every one that a client may call but the server's
/// settings, which a game asks for before it signs in.
inline bool NeedsSignIn(std::string_view function) {
    if (function == RetrieveServerSettings)
        return false;
    for (const char* name : All)
        if (function == name)
            return true;
    return false;
}
} // namespace BackendFunctions

} // namespace brackwold
