#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"

#include <optional>
#include <string>

namespace brackwold {

/// What a developer's build may change by hand in the shared records of the boss event and the guild missions. The
/// service does it only in the development environment, and only for an account with the operators' right.
NAMED_ENUM(DeveloperRecordAction, SetBossEventLeague, ClearBossEventScore, AddGuildMissionPoints,
           ClearGuildMissionContributions);

/// The boss event's actions read EventID, and GroupID or League; the guild missions' read GuildId, MissionId and
/// Points.
struct DeveloperRecordsRequest {
    DeveloperRecordAction Action = DeveloperRecordAction::SetBossEventLeague;
    std::optional<std::string> EventID;
    std::optional<std::string> GroupID;
    int League = 0;
    std::optional<std::string> GuildId;
    std::optional<std::string> MissionId;
    int Points = 0;
    RECORD(DeveloperRecordsRequest, Action, EventID, GroupID, League, GuildId, MissionId, Points);
};

struct DeveloperRecordsResponse {
    /// False when there was nothing to change: no such group, mission or entry of the caller's.
    bool Changed = false;
    RECORD(DeveloperRecordsResponse, Changed);
};

} // namespace brackwold
