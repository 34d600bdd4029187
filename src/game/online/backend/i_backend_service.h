/*
 * Sets out the contract through which the game reaches its backend: typed requests go in, and each
 * operation gives a task of a BackendResult. An invoker awaits the task, looks at Success() and
 * only then uses Data, as BackendModel::Fetch does with the server settings. The production switch
 * is the one piece of state that the interface exposes, and it affects calls made after it is set.
 * The protocol headers are included in full because the signatures take the messages by value.
 */
#pragma once

#include "backend/protocol/account_requests.h"
#include "backend/protocol/guild_messages.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/purchase_messages.h"
#include "backend/protocol/server_settings.h"
#include "backend/protocol/telemetry_messages.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"

namespace brackwold {

/// The backend's functions, typed. Only the caller's own cancellation ends one without a result.
class IBackendService {
public:
    // Virtual, so that an implementation deleted through this interface runs its own destructor.
    virtual ~IBackendService() = default;

    /// Lets a debug build read from the production backend.
    virtual bool UseProductionServerSettings() const = 0;
    // Has to be set before the operation is called: BackendService reads it while it builds a
    // call, so a call made with false keeps that choice even if true is set before the answer
    // comes.
    virtual void SetUseProductionServerSettings(bool value) = 0;

    /// One operation for each function, in the catalogue's order. Only those marked so address production when the
    /// switch above is set; functions that the backend does not serve yet answer Unimplemented.
    virtual Task<BackendResult<EmptyResponse>> CreateUser(CreateUserRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> UpdateName(UpdateNameRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> UpdatePicture(UpdatePictureRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> UpdateStats(UpdateStatsRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<PlayerProfileResponse>> GetProfile(PlayerProfileRequest request,
                                                                  CancellationToken token) = 0;
    // The outcome of the interaction comes back in a response type of its own, so the invoker has
    // more to read than success or failure.
    virtual Task<BackendResult<InteractMessageContentResponse>>
    InteractWithMessageContent(InteractMessageContentRequest request, CancellationToken token) = 0;
    // BackendModel::Fetch treats an answer as unusable when Success() is false or Data.ServerTime
    // is 0. Another implementation, such as one for tests, has to fill in ServerTime, or none of
    // the settings are published.
    virtual Task<BackendResult<ServerSettingsResponse>> GetServerSettings(CancellationToken token) = 0;
    virtual Task<BackendResult<RetrieveLeaderboardResponse>> RetrieveLeaderboard(RetrieveLeaderboardRequest request,
                                                                                 CancellationToken token) = 0;
    // A request apart from RetrieveLeaderboard, so the two answers may come in either order and
    // describe slightly different moments.
    virtual Task<BackendResult<RetrieveLeaderboardTotalUserCountResponse>>
    RetrieveLeaderboardTotalUserCount(RetrieveLeaderboardTotalUserCountRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> UpdateLeaderboard(UpdateLeaderboardRequest request,
                                                                 CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> CreateGuild(CreateGuildRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> ChangeGuildInfo(ChangeGuildInfoRequest request,
                                                               CancellationToken token) = 0;
    virtual Task<BackendResult<SearchGuildResponse>> SearchGuild(GuildSearchRequest request,
                                                                 CancellationToken token) = 0;
    // BackendService sends isConfirmation on without branching on it. What the flag leads to is
    // thus settled by the service, and the invoker learns it from the response.
    virtual Task<BackendResult<LeaveGuildResponse>> LeaveGuild(std::string guildId, bool isConfirmation,
                                                               CancellationToken token) = 0;
    // The id is taken by value and moved into the message, so an invoker that is done with its
    // string can move it in and save a copy.
    virtual Task<BackendResult<GuildInfoResponse>> GetGuild(std::string guildId, CancellationToken token) = 0;
    virtual Task<BackendResult<JoinGuildResponse>> JoinGuild(JoinGuildRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> ManageGuildUser(GuildUserManagementRequest request,
                                                               CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> SendGuildMessage(SendGuildMessageRequest request,
                                                                CancellationToken token) = 0;
    virtual Task<BackendResult<GuildLeaderboardResponse>> RetrieveGuildLeaderboard(GuildsLeaderboardRequest request,
                                                                                   CancellationToken token) = 0;
    // The run and the rewards are separate operations, and this interface does not tie them
    // together: an invoker that needs the run registered first has to await this task before it
    // collects.
    virtual Task<BackendResult<RegisterGuildMissionRunResponse>>
    RegisterGuildRun(RegisterGuildMissionRunRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<CollectGuildMissionRewardsResponse>>
    CollectGuildMissionRewards(CollectGuildMissionRewardsRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> TakeOverGuild(TakeOverGuildRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> ReportSuspectedBehaviour(ReportSuspectedBehaviourRequest request,
                                                                        CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> RequestAccountDeletion(DeleteAccountRequest request,
                                                                      CancellationToken token) = 0;
    virtual Task<BackendResult<RegisterBossEventParticipationResponse>>
    RegisterBossEventParticipation(RegisterParticipationRequest request, CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> RegisterBossEventScore(RegisterPointsRequest request,
                                                                      CancellationToken token) = 0;
    // Takes GetLeaderboardRequest, while RetrieveLeaderboard takes RetrieveLeaderboardRequest and
    // the guild one takes GuildsLeaderboardRequest. The names are close, but the three are
    // distinct messages.
    virtual Task<BackendResult<GetBossEventLeaderboardResponse>> GetBossEventLeaderboard(GetLeaderboardRequest request,
                                                                                         CancellationToken token) = 0;
    virtual Task<BackendResult<EmptyResponse>> SyncUserMetaData(SyncUserMetaDataRequest request,
                                                                CancellationToken token) = 0;
    /// Refused with ReceiptRefused for a receipt that the store did not sign, or that another account used.
    virtual Task<BackendResult<EmptyResponse>> VerifyReceipt(VerifyReceiptRequest request, CancellationToken token) = 0;
    /// Refused with ResourceExhausted for a batch too large or too soon after the last ones.
    virtual Task<BackendResult<LogAnalyticsEventsResponse>> LogAnalyticsEvents(LogAnalyticsEventsRequest request,
                                                                               CancellationToken token) = 0;
    // Takes the report itself as the message, with no request type around it, so a change to
    // CrashReportDto changes what is sent.
    virtual Task<BackendResult<EmptyResponse>> SubmitCrashReport(CrashReportDto report, CancellationToken token) = 0;
};

} // namespace brackwold
