/*
 * Declares the one object behind both the game's backend interface and the developer menu's, with
 * a single caller and a single production switch shared by the two. Control enters through either
 * interface, passes to the matching override, goes on to _caller and comes back as a task. The
 * object keeps no record of calls, so operations need no set order among themselves; only the
 * switch has to be set before the calls that it should affect. A new operation needs its pure
 * virtual in the interface, its override here and its definition in the source file.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/backend/i_cheat_backend_service.h"

namespace brackwold {

// A forward declaration is enough for the reference member below. The source file includes the
// full class, as it needs the body of the Call template to instantiate it for each response type.
class BackendCaller;

/// The catalogue of operations: each says how its function is called, and leaves the rest to the caller.
class BackendService final : public IBackendService, public ICheatBackendService {
public:
    bool UseProductionServerSettings() const override { return _useProduction; }
    // Only stores the value: nothing is fetched again and calls under way go on as they were. Data
    // read before the change stays with whoever holds it, so an invoker that wants the other
    // backend's answer has to ask anew.
    void SetUseProductionServerSettings(bool value) override { _useProduction = value; }

    Task<BackendResult<EmptyResponse>> CreateUser(CreateUserRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> UpdateName(UpdateNameRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> UpdatePicture(UpdatePictureRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> UpdateStats(UpdateStatsRequest request, CancellationToken token) override;
    // Twelve of the overrides follow the switch, and this is the first of them. The declarations
    // do not show which, so look at the options in each definition before relying on it.
    Task<BackendResult<PlayerProfileResponse>> GetProfile(PlayerProfileRequest request,
                                                          CancellationToken token) override;
    Task<BackendResult<InteractMessageContentResponse>>
    InteractWithMessageContent(InteractMessageContentRequest request, CancellationToken token) override;
    Task<BackendResult<ServerSettingsResponse>> GetServerSettings(CancellationToken token) override;
    Task<BackendResult<RetrieveLeaderboardResponse>> RetrieveLeaderboard(RetrieveLeaderboardRequest request,
                                                                         CancellationToken token) override;
    Task<BackendResult<RetrieveLeaderboardTotalUserCountResponse>>
    RetrieveLeaderboardTotalUserCount(RetrieveLeaderboardTotalUserCountRequest request,
                                      CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> UpdateLeaderboard(UpdateLeaderboardRequest request,
                                                         CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> CreateGuild(CreateGuildRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> ChangeGuildInfo(ChangeGuildInfoRequest request,
                                                       CancellationToken token) override;
    Task<BackendResult<SearchGuildResponse>> SearchGuild(GuildSearchRequest request, CancellationToken token) override;
    // Together with GetGuild, takes plain arguments in place of a request type; the definitions
    // build the message from them.
    Task<BackendResult<LeaveGuildResponse>> LeaveGuild(std::string guildId, bool isConfirmation,
                                                       CancellationToken token) override;
    Task<BackendResult<GuildInfoResponse>> GetGuild(std::string guildId, CancellationToken token) override;
    Task<BackendResult<JoinGuildResponse>> JoinGuild(JoinGuildRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> ManageGuildUser(GuildUserManagementRequest request,
                                                       CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> SendGuildMessage(SendGuildMessageRequest request,
                                                        CancellationToken token) override;
    Task<BackendResult<GuildLeaderboardResponse>> RetrieveGuildLeaderboard(GuildsLeaderboardRequest request,
                                                                           CancellationToken token) override;
    Task<BackendResult<RegisterGuildMissionRunResponse>> RegisterGuildRun(RegisterGuildMissionRunRequest request,
                                                                          CancellationToken token) override;
    Task<BackendResult<CollectGuildMissionRewardsResponse>>
    CollectGuildMissionRewards(CollectGuildMissionRewardsRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> TakeOverGuild(TakeOverGuildRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> ReportSuspectedBehaviour(ReportSuspectedBehaviourRequest request,
                                                                CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> RequestAccountDeletion(DeleteAccountRequest request,
                                                              CancellationToken token) override;
    Task<BackendResult<RegisterBossEventParticipationResponse>>
    RegisterBossEventParticipation(RegisterParticipationRequest request, CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> RegisterBossEventScore(RegisterPointsRequest request,
                                                              CancellationToken token) override;
    Task<BackendResult<GetBossEventLeaderboardResponse>> GetBossEventLeaderboard(GetLeaderboardRequest request,
                                                                                 CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> SyncUserMetaData(SyncUserMetaDataRequest request,
                                                        CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> VerifyReceipt(VerifyReceiptRequest request, CancellationToken token) override;
    Task<BackendResult<LogAnalyticsEventsResponse>> LogAnalyticsEvents(LogAnalyticsEventsRequest request,
                                                                       CancellationToken token) override;
    Task<BackendResult<EmptyResponse>> SubmitCrashReport(CrashReportDto report, CancellationToken token) override;

    // The only operation that comes from ICheatBackendService. Code that holds an IBackendService
    // cannot call it, which keeps it out of the game's ordinary interface although the same object
    // serves both.
    Task<BackendResult<DeveloperRecordsResponse>> AdjustRecords(DeveloperRecordsRequest request,
                                                                CancellationToken token) override;

private:
    // Bound while the object is constructed, since a default member initialiser runs then, and
    // never bound again. The caller is not owned here and has to outlive this object. As a
    // reference member it also rules out copy assignment.
    BackendCaller& _caller = Inject();
    // Off until someone sets it, and held in memory only: a new object starts with false again.
    bool _useProduction = false;
};

} // namespace brackwold
