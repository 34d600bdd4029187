#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace brackwold {

/// Why a function that ran refused what was asked of it.
NAMED_ENUM(BackendResponseCodes, None, UserAlreadyInGuild, GuildNameAlreadyExistsAndAllTagsTaken, NoGuildsFound,
           GuildDoesNotExist, GuildIsFull, GuildIsInviteOnly, UserNotInGuild, UserHasInsufficientGuildPermissions,
           PetitionDoesNotExist, UserNoLongerInGuild, CantPromoteMore, CantDemoteMore, UserNotFound, InvalidRequest,
           MaximumDonationsReached, DonationRequestCooldown, UserOnGuildJoiningCooldown, NoActiveGuildMissions,
           InvalidMissionID, RewardsAlreadyCollected, CanNotTakeOverGuildRequirementsNotMet, BossDungeonGroupNotFound,
           UserNotInInformedGroup, ReceiptRefused);

/// Why a call brought no answer from its function.
NAMED_ENUM(CallableStatusCode, None, Cancelled, Unknown, InvalidArgument, DeadlineExceeded, NotFound, AlreadyExists,
           PermissionDenied, ResourceExhausted, FailedPrecondition, Aborted, OutOfRange, Unimplemented, Internal,
           Unavailable, DataLoss, Unauthenticated);

class FunctionsError : public std::runtime_error {
public:
    explicit FunctionsError(CallableStatusCode code, int retryAfterSeconds = 0)
        : runtime_error(std::string(EnumName(code))), Code(code), RetryAfterSeconds(retryAfterSeconds) {}

    /// A rate that the caller has used up: ResourceExhausted, asked again after the wait (milliseconds, rounded up
    /// to whole seconds) and no sooner.
    static FunctionsError Limited(std::int64_t waitMilliseconds) {
        return FunctionsError(CallableStatusCode::ResourceExhausted,
                              static_cast<int>(std::clamp<std::int64_t>((waitMilliseconds + 999) / 1000, 1, 1 << 30)));
    }

    CallableStatusCode Code;
    /// When the caller may ask again, in seconds; 0 where no wait would change the answer, as for a request larger
    /// than a limit.
    int RetryAfterSeconds = 0;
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
