/*
 * Drives a guild mission from the developer menu, through the ordinary run registration or through
 * the developers' record call. The actions take the guild and mission ids from the live models.
 * The two contribution actions refuse empty ids, claim the operator right, then wait for the
 * service. Adding points touches the device's store only after the service confirms a change,
 * which keeps the two in step.
 */
#include "game/devtools/containers/guild_cheat_container.h"

#include "base/log/log.h"
#include "base/random/i_random.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/backend/i_cheat_backend_service.h"
#include "game/online/cloud/i_embedded_operator_rights.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"

#include <stdexcept>

namespace brackwold {

GuildCheatContainer::GuildCheatContainer() {
    // The option has no setter, so the id is for display.
    DeclareValue<std::string>("GuildMissionId", [this] { return _persistence.GuildEventId().Value(); }, {}, 1);
    DeclareAction("RegisterGuildMissionRun", [this] { RegisterGuildMissionRun(); }, 2);
    DeclareAction("AddGuildMissionContributions", [this] { AddGuildMissionContributions().Forget(); }, 3);
    DeclareAction("ClearGuildMissionContributions", [this] { ClearGuildMissionContributions().Forget(); }, 4);
}

void GuildCheatContainer::ClaimDeveloperRight() {
    // The pointer is optional and null where no embedded service is provided; nothing is granted
    // then, and the account must already hold the right.
    if (_embedded)
        _embedded->GrantOperator();
}

void GuildCheatContainer::RegisterGuildMissionRun() {
    // Drops what an earlier press left in the disposer before a token is taken from it for the new
    // request.
    _transient.Clear();
    // Three draws are kill counts and the fourth becomes the third run's id. Draws of 40, 250, 700
    // and 88 give run 1 with 40 kills, run 2 with 250 and run 88 with 700. Since the draws start
    // at 10, that id cannot meet 1 or 2.
    int kills[4];
    for (int& drawn : kills)
        drawn = _random.Next(10, 1000);
    RegisterGuildMissionRunRequest request{
        .GuildId = _guilds.CurrentGuild().Value().GuildId,
        .MissionId = _mission.Id().Value(),
        .Runs = std::vector<Runs>{{.RunId = 1, .Kills = kills[0]},
                                  {.RunId = 2, .Kills = kills[1]},
                                  {.RunId = kills[3], .Kills = kills[2]}},
    };
    _backend.RegisterGuildRun(std::move(request), _transient.Token()).Forget();
}

Task<> GuildCheatContainer::AddGuildMissionContributions() {
    // Both ids are copied before the wait, so the points are stored under the mission they were
    // sent for, even if the models change meanwhile.
    const std::string guildId = _guilds.CurrentGuild().Value().GuildId;
    const std::string missionId = _mission.Id().Value();
    if (guildId.empty() || missionId.empty())
        throw std::runtime_error("The player is in no guild with a mission");
    const int points = _random.Next(5000, 10000);
    ClaimDeveloperRight();
    // The service's write holds though the main screen closes before the answer; the device keeps the run with it.
    const BackendResult<DeveloperRecordsResponse> added =
        co_await _developer.AdjustRecords({.Action = DeveloperRecordAction::AddGuildMissionPoints,
                                           .GuildId = guildId,
                                           .MissionId = missionId,
                                           .Points = points},
                                          {});
    // A call can succeed and still change nothing. Either way the method leaves here, and the
    // device stores no points that the service did not add.
    if (!added.Success() || !added.Data.Changed) {
        LogWarning("No guild mission points were added: {}",
                   added.Success() ? "the mission has no runs yet" : added.ErrorMessage);
        co_return;
    }
    // The run is the device's too, and waits for no upload.
    _persistence.PersistRun(missionId, points);
    // The ids are collected first and marked afterwards, so the waiting list is not walked while
    // SetRunsSynced may change it.
    std::vector<int> runIds;
    for (const Runs& run : _persistence.RunsToBePersisted())
        runIds.push_back(run.RunId);
    _persistence.SetRunsSynced(runIds);
}

Task<> GuildCheatContainer::ClearGuildMissionContributions() {
    // The device forgets its collected rewards before the ids are checked, so this part takes
    // effect even when the player has no guild or the service's call fails.
    _persistence.ClearCollectedRewards();
    const std::string guildId = _guilds.CurrentGuild().Value().GuildId;
    const std::string missionId = _mission.Id().Value();
    if (guildId.empty() || missionId.empty())
        throw std::runtime_error("The player is in no guild with a mission");
    ClaimDeveloperRight();
    const BackendResult<DeveloperRecordsResponse> cleared = co_await _developer.AdjustRecords(
        {.Action = DeveloperRecordAction::ClearGuildMissionContributions, .GuildId = guildId, .MissionId = missionId},
        {});
    if (!cleared.Success())
        LogWarning("The guild mission's contributions were not cleared: {}", cleared.ErrorMessage);
}

} // namespace brackwold
