#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace brackwold {

namespace BackendFunctions {
inline constexpr const char* RetrieveServerSettings = "settings-retrieveServerSettings";
inline constexpr const char* UpdateUserMetaData = "users-updateUserMetaData";
inline constexpr const char* RequestAccountDeletion = "account-requestAccountDeletion";

/// Every function that a client may call, served or not yet.
inline constexpr const char* All[] = {
    RetrieveServerSettings,
    UpdateUserMetaData,
    RequestAccountDeletion,
    "social-createUser",
    "social-updateName",
    "social-updatePicture",
    "social-updateStats",
    "social-getUserProfile",
    "social-claimMessageContent",
    "antiCheat-playerReport",
    "leaderboards-updateLeaderboard",
    "leaderboards-retrieveLeaderboard",
    "leaderboards-retrieveTotalLeaderboardUserCount",
    "guilds-createGuild",
    "guilds-changeGuildInfo",
    "guilds-searchGuilds",
    "guilds-joinGuild",
    "guilds-leaveGuild",
    "guilds-getGuild",
    "guilds-manageUser",
    "guilds-sendChatMessage",
    "guilds-leaderboards",
    "guilds-registerGuildMissionRun",
    "guilds-collectGuildMissionRewards",
    "guilds-takeOverGuild",
    "bossDungeon-registerParticipation",
    "bossDungeon-registerPoints",
    "bossDungeon-getLeaderboard",
};
} // namespace BackendFunctions

/// Why a function that ran refused what was asked of it.
NAMED_ENUM(BackendResponseCodes, None, UserAlreadyInGuild, GuildNameAlreadyExistsAndAllTagsTaken, NoGuildsFound,
           GuildDoesNotExist, GuildIsFull, GuildIsInviteOnly, UserNotInGuild, UserHasInsufficientGuildPermissions,
           PetitionDoesNotExist, UserNoLongerInGuild, CantPromoteMore, CantDemoteMore, UserNotFound, InvalidRequest,
           MaximumDonationsReached, DonationRequestCooldown, UserOnGuildJoiningCooldown, NoActiveGuildMissions,
           InvalidMissionID, RewardsAlreadyCollected, CanNotTakeOverGuildRequirementsNotMet, BossDungeonGroupNotFound,
           UserNotInInformedGroup);

/// Why a call brought no answer from its function.
NAMED_ENUM(CallableStatusCode, None, Cancelled, Unknown, InvalidArgument, DeadlineExceeded, NotFound, AlreadyExists,
           PermissionDenied, ResourceExhausted, FailedPrecondition, Aborted, OutOfRange, Unimplemented, Internal,
           Unavailable, DataLoss, Unauthenticated);

class FunctionsError : public std::runtime_error {
public:
    explicit FunctionsError(CallableStatusCode code) : runtime_error(std::string(EnumName(code))), Code(code) {}

    CallableStatusCode Code;
};

/// What every function is called with.
struct BackendRequest {
    /// Of the function's protocol.
    int Version = 0;
    std::string Environment;
    std::string Platform;
    /// The function's own request, as JSON text.
    std::optional<std::string> Content;
    RECORD(BackendRequest, Renamed(Version, "version"), Renamed(Environment, "environment"),
           Renamed(Platform, "platform"), OmitIfNull(Renamed(Content, "content")));
};

/// The data of a function that has nothing to tell but its success.
struct EmptyResponse {
    RECORD(EmptyResponse);
};

/// What every function answers with.
template <typename T>
struct BackendResponseDTO {
    bool Success = false;
    T Data{};
    std::string Error;
    /// One of BackendResponseCodes.
    int ErrorCode = 0;
    RECORD(BackendResponseDTO, Success, Data, Error, ErrorCode);
};

} // namespace brackwold
