#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/online/guilds/guild_mission_leagues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// A run's guild points, and whether the backend has registered the run.
struct GuildRunScore {
    int Item1 = 0;
    bool Item2 = false;
    RECORD(GuildRunScore, Item1, Item2);
};

/// A guild's league and its points, as last seen for one mission.
struct GuildLeagueAndPoints {
    int Item1 = 0;
    int Item2 = 0;
    RECORD(GuildLeagueAndPoints, Item1, Item2);
};

/// One guild mission as this player saw it. Runs are numbered from 0 within it.
struct GuildEventSavegame {
    std::string GuildEventId;
    bool WelcomeMessageShown = false;
    int RunsCompleted = 0;
    int TicketsBoughtWithGems = 0;
    OrderedDictionary<int, GuildRunScore> Scores;
    GuildLeagueAndPoints LastLeagueAndPoints;
    /// Every league's reward track as the schedule set it while the mission ran, which its rewards are settled from:
    /// an operator's later bundle may change them for the missions after it. None in a record written before they
    /// were kept.
    std::optional<std::vector<GuildMissionLeagueSettings>> PlayedLeagueSettings;
    RECORD(GuildEventSavegame, GuildEventId, WelcomeMessageShown, RunsCompleted, TicketsBoughtWithGems, Scores,
           LastLeagueAndPoints, PlayedLeagueSettings);

    static GuildEventSavegame Create() { return {}; }
};

/// What the guild keeps on the device: the chat's read mark, the mission in progress and the last one played, the
/// missions whose rewards were collected, and a bought offer's gift that still has to be posted. Requests to join are
/// not kept here: the service tells whether one waits (older saves' "RequestedToJoin" is dropped).
struct GuildSavegame {
    static constexpr const char* SectionKey = "Guild";

    std::int64_t LastReadMessageTimestamp = 0;
    GuildEventSavegame CurrentEvent;
    GuildEventSavegame PreviousParticipatedEvent;
    std::string LastGuildMissionIAPBought;
    bool QueueGuildIapGift = false;
    std::vector<std::string> CollectedRewards;
    RECORD(GuildSavegame, LastReadMessageTimestamp, CurrentEvent, PreviousParticipatedEvent, LastGuildMissionIAPBought,
           QueueGuildIapGift, CollectedRewards);

    static GuildSavegame Create() { return {}; }

    /// The mission as this player saw it, the current one or the last one played; null for any other.
    GuildEventSavegame* FindEvent(const std::string& guildEventId);
    const GuildEventSavegame* FindEvent(const std::string& guildEventId) const;
    /// The player took part in the mission, and its rewards have not been collected into this savegame.
    bool CanCollectRewards(const std::string& guildEventId) const;
};

} // namespace brackwold
