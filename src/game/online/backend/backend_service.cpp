/*
 * Turns each typed backend operation into one BackendCaller call: the method picks the function
 * and its options, serialises the request and returns the caller's task as it is. No method
 * awaits, so results, failures and cancellation reach the invoker through that task, unchanged by
 * this layer. The shared state is _useProduction, which is read as a method is invoked; a later
 * change of the switch does not touch options already built. Operations that leave .UseProduction
 * out keep the options' default whatever the switch says, so adding or dropping that one
 * initialiser changes where an operation goes once the switch is on.
 */
#include "game/online/backend/backend_service.h"

#include "backend/protocol/backend_functions.h"
#include "game/online/backend/backend_caller.h"

namespace brackwold {

// The request is this method's own copy and ends when the method returns, while the task may still
// be running. That is why the caller is handed the serialised form and not the request itself.
Task<BackendResult<EmptyResponse>> BackendService::CreateUser(CreateUserRequest request, CancellationToken token) {
    // C++ wants designated initialisers in the order in which the struct declares its members, so
    // a new option has to be put in its place and not just at the end. Members left out take their
    // defaults: this call states no version, timeout, compression or choice of backend.
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::CreateUserFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::UpdateName(UpdateNameRequest request, CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::UpdateNameFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::UpdatePicture(UpdatePictureRequest request,
                                                                 CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::UpdatePictureFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::UpdateStats(UpdateStatsRequest request, CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::UpdateStatsFunc}, Serialize(request), token);
}

Task<BackendResult<PlayerProfileResponse>> BackendService::GetProfile(PlayerProfileRequest request,
                                                                      CancellationToken token) {
    // Passes the switch, while CreateUser, UpdateName, UpdatePicture and UpdateStats do not. With
    // _useProduction true the profile is read from production, yet an UpdateName goes out with the
    // default choice, so the profile read back need not show the new name.
    return _caller.Call<PlayerProfileResponse>(
        {.Function = BackendFunctions::GetUserProfileFunc, .UseProduction = _useProduction}, Serialize(request), token);
}

Task<BackendResult<InteractMessageContentResponse>>
BackendService::InteractWithMessageContent(InteractMessageContentRequest request, CancellationToken token) {
    // Goes to ClaimMessageContentFunc, so a search for the method's name does not lead to the
    // function. The version is set operation by operation: 4 here, 2 for the two guild mission
    // calls, and the default for the rest.
    return _caller.Call<InteractMessageContentResponse>(
        {.Function = BackendFunctions::ClaimMessageContentFunc, .Version = 4}, Serialize(request), token);
}

Task<BackendResult<ServerSettingsResponse>> BackendService::GetServerSettings(CancellationToken token) {
    // The one operation without a request: std::nullopt tells the caller that there is no body,
    // which is not the same as sending a serialised empty object.
    return _caller.Call<ServerSettingsResponse>(
        {.Function = BackendFunctions::RetrieveServerSettings, .UseProduction = _useProduction}, std::nullopt, token);
}

Task<BackendResult<RetrieveLeaderboardResponse>> BackendService::RetrieveLeaderboard(RetrieveLeaderboardRequest request,
                                                                                     CancellationToken token) {
    // IsCompressed is set here and in GetBossEventLeaderboard only. The guild leaderboard and the
    // total user count leave it at its default, so the options of one leaderboard call cannot
    // simply be copied to another.
    return _caller.Call<RetrieveLeaderboardResponse>(
        {.Function = BackendFunctions::RetrieveLeaderboardFunc, .UseProduction = _useProduction, .IsCompressed = true},
        Serialize(request), token);
}

Task<BackendResult<RetrieveLeaderboardTotalUserCountResponse>>
BackendService::RetrieveLeaderboardTotalUserCount(RetrieveLeaderboardTotalUserCountRequest request,
                                                  CancellationToken token) {
    // Follows the same switch as RetrieveLeaderboard, so the count and the rows come from one
    // backend as long as the switch is not changed between the two calls.
    return _caller.Call<RetrieveLeaderboardTotalUserCountResponse>(
        {.Function = BackendFunctions::RetrieveLeaderboardTotalUserCountFunc, .UseProduction = _useProduction},
        Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::UpdateLeaderboard(UpdateLeaderboardRequest request,
                                                                     CancellationToken token) {
    // Served by SyncLeaderboardFunc, and sent without the switch: with _useProduction true,
    // RetrieveLeaderboard reads production while this update still takes the default choice.
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::SyncLeaderboardFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::CreateGuild(CreateGuildRequest request, CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::CreateGuildFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::ChangeGuildInfo(ChangeGuildInfoRequest request,
                                                                   CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::ChangeGuildInfoFunc}, Serialize(request), token);
}

Task<BackendResult<SearchGuildResponse>> BackendService::SearchGuild(GuildSearchRequest request,
                                                                     CancellationToken token) {
    // Among the guild operations, this one, GetGuild and RetrieveGuildLeaderboard follow the
    // switch; those that change a guild or its members do not. With the switch on, a guild found
    // here is thus looked up in production, but a JoinGuild with its id is sent by the default
    // choice.
    return _caller.Call<SearchGuildResponse>(
        {.Function = BackendFunctions::SearchGuildFunc, .UseProduction = _useProduction}, Serialize(request), token);
}

Task<BackendResult<LeaveGuildResponse>> BackendService::LeaveGuild(std::string guildId, bool isConfirmation,
                                                                   CancellationToken token) {
    // The loose arguments are packed into one message by position, so their order must stay that
    // of LeaveGuildDTO's members: LeaveGuild("g1", true) sends LeaveGuildDTO{"g1", true}. The id
    // is this method's own copy, so it can be moved.
    return _caller.Call<LeaveGuildResponse>({.Function = BackendFunctions::LeaveGuildFunc},
                                            Serialize(LeaveGuildDTO{std::move(guildId), isConfirmation}), token);
}

Task<BackendResult<GuildInfoResponse>> BackendService::GetGuild(std::string guildId, CancellationToken token) {
    // Borrows JoinGuildRequest as the message that carries the id; it is the function, not the
    // message type, that makes this a lookup and not a join. A member added to JoinGuildRequest
    // would be serialised here too, with its default.
    return _caller.Call<GuildInfoResponse>(
        {.Function = BackendFunctions::GetGuildFunc, .UseProduction = _useProduction},
        Serialize(JoinGuildRequest{.GuildId = std::move(guildId)}), token);
}

Task<BackendResult<JoinGuildResponse>> BackendService::JoinGuild(JoinGuildRequest request, CancellationToken token) {
    return _caller.Call<JoinGuildResponse>({.Function = BackendFunctions::JoinGuildFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::ManageGuildUser(GuildUserManagementRequest request,
                                                                   CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::ManageUserFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::SendGuildMessage(SendGuildMessageRequest request,
                                                                    CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::SendMessageFunc}, Serialize(request), token);
}

Task<BackendResult<GuildLeaderboardResponse>> BackendService::RetrieveGuildLeaderboard(GuildsLeaderboardRequest request,
                                                                                       CancellationToken token) {
    return _caller.Call<GuildLeaderboardResponse>(
        {.Function = BackendFunctions::GetGuildLeaderboardsFunc, .UseProduction = _useProduction}, Serialize(request),
        token);
}

Task<BackendResult<RegisterGuildMissionRunResponse>>
BackendService::RegisterGuildRun(RegisterGuildMissionRunRequest request, CancellationToken token) {
    return _caller.Call<RegisterGuildMissionRunResponse>(
        {.Function = BackendFunctions::RegisterGuildRunFunc, .Version = 2}, Serialize(request), token);
}

Task<BackendResult<CollectGuildMissionRewardsResponse>>
BackendService::CollectGuildMissionRewards(CollectGuildMissionRewardsRequest request, CancellationToken token) {
    // The only operation that sets its own time limit, 10 seconds. Running out of time does not
    // show whether the service had already paid the rewards, so a failure here is not proof that
    // nothing was collected.
    return _caller.Call<CollectGuildMissionRewardsResponse>(
        {.Function = BackendFunctions::CollectGuildMissionRewardsFunc, .Version = 2, .TimeoutSeconds = 10},
        Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::TakeOverGuild(TakeOverGuildRequest request,
                                                                 CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::TakeOverGuildFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::ReportSuspectedBehaviour(ReportSuspectedBehaviourRequest request,
                                                                            CancellationToken token) {
    // The switch covers more than reads: with _useProduction true this report goes to production,
    // as do account deletion requests and the boss event registrations.
    return _caller.Call<EmptyResponse>(
        {.Function = BackendFunctions::ReportSuspectedBehaviourFunc, .UseProduction = _useProduction},
        Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::RequestAccountDeletion(DeleteAccountRequest request,
                                                                          CancellationToken token) {
    return _caller.Call<EmptyResponse>(
        {.Function = BackendFunctions::RequestAccountDeletionFunc, .UseProduction = _useProduction}, Serialize(request),
        token);
}

Task<BackendResult<RegisterBossEventParticipationResponse>>
BackendService::RegisterBossEventParticipation(RegisterParticipationRequest request, CancellationToken token) {
    // Registering, scoring and reading the boss event leaderboard all pass the switch, so the
    // three work on the same backend while it keeps its value.
    return _caller.Call<RegisterBossEventParticipationResponse>(
        {.Function = BackendFunctions::RegisterForBossDungeonParticipationFunc, .UseProduction = _useProduction},
        Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::RegisterBossEventScore(RegisterPointsRequest request,
                                                                          CancellationToken token) {
    return _caller.Call<EmptyResponse>(
        {.Function = BackendFunctions::RegisterPointsForBossDungeonFunc, .UseProduction = _useProduction},
        Serialize(request), token);
}

Task<BackendResult<GetBossEventLeaderboardResponse>>
BackendService::GetBossEventLeaderboard(GetLeaderboardRequest request, CancellationToken token) {
    return _caller.Call<GetBossEventLeaderboardResponse>(
        {.Function = BackendFunctions::GetLeaderboardForBossDungeonFunc,
         .UseProduction = _useProduction,
         .IsCompressed = true},
        Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::SyncUserMetaData(SyncUserMetaDataRequest request,
                                                                    CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::SyncUserMetaDataFunc}, Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::VerifyReceipt(VerifyReceiptRequest request,
                                                                 CancellationToken token) {
    // EmptyResponse carries no verdict of its own, so a refused receipt shows in the BackendResult
    // around it.
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::VerifyReceiptFunc}, Serialize(request), token);
}

Task<BackendResult<LogAnalyticsEventsResponse>> BackendService::LogAnalyticsEvents(LogAnalyticsEventsRequest request,
                                                                                   CancellationToken token) {
    return _caller.Call<LogAnalyticsEventsResponse>({.Function = BackendFunctions::LogAnalyticsEventsFunc},
                                                    Serialize(request), token);
}

Task<BackendResult<EmptyResponse>> BackendService::SubmitCrashReport(CrashReportDto report, CancellationToken token) {
    return _caller.Call<EmptyResponse>({.Function = BackendFunctions::SubmitCrashReportFunc}, Serialize(report), token);
}

Task<BackendResult<DeveloperRecordsResponse>> BackendService::AdjustRecords(DeveloperRecordsRequest request,
                                                                            CancellationToken token) {
    // Reached through ICheatBackendService. Nothing is checked on this side: the service decides
    // on the refusal, and it comes back in the result. The production switch is not passed.
    return _caller.Call<DeveloperRecordsResponse>({.Function = BackendFunctions::DeveloperRecordsFunc},
                                                  Serialize(request), token);
}

} // namespace brackwold
