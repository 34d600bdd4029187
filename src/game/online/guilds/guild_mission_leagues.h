#pragma once

#include "base/records/record.h"

#include <vector>

namespace brackwold {

/// A guild score that reaches the tier, and the tokens that each member who took part collects for it.
struct GuildMissionLeagueTierSettings {
    int RequiredPoints = 0;
    int TokenReward = 0;
    RECORD(GuildMissionLeagueTierSettings, RequiredPoints, TokenReward);
};

/// The reward track of one league, in ascending order of points. Its last tier completes the mission.
struct GuildMissionLeagueSettings {
    std::vector<GuildMissionLeagueTierSettings> RewardsTier;
    RECORD(GuildMissionLeagueSettings, RewardsTier);

    /// The highest tier reached, or the first while none is. Throws for a league without tiers.
    const GuildMissionLeagueTierSettings& GetTierSettingsForPoints(int points) const;
    /// The index of the tier that GetTierSettingsForPoints gives.
    int TierIndexForPoints(int points) const;
    /// The points reach the last tier: the mission is complete, and the guild may rise. A league without tiers has
    /// none to reach.
    bool IsLastTierReached(int points) const;
};

/// The league's settings in a list of every league's, league 1 first: leagues count from 1 and are clamped to the
/// list. Throws for an empty list.
const GuildMissionLeagueSettings& LeagueSettingsOf(const std::vector<GuildMissionLeagueSettings>& leagues, int league);

} // namespace brackwold
