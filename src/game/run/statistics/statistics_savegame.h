#pragma once

// AdventureStatisticsData is the one of the social statistics, as the profile shows them.
#include "backend/protocol/social_messages.h"
#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

/// The level that each weapon, or each tome, reached in one run, by id.
using PickedLevels = OrderedDictionary<int, int>;

/// The player's lifetime totals and records.
struct StatisticsSavegame {
    static constexpr const char* SectionKey = "Statistics";

    int MaxLevel = 0;
    std::int64_t TotalEnemiesKilled = 0;
    std::int64_t TotalCoinsLooted = 0;
    int MatchesWon = 0;
    int MatchesLost = 0;
    /// The last runs, oldest first.
    std::vector<PickedLevels> FavoriteWeapon;
    std::vector<PickedLevels> FavoriteUtil;
    std::int64_t MostEnemiesKilledInRun = 0;
    std::int64_t BiggestCoinRush = 0;
    std::int64_t GuildPointsInCurrentEvent = 0;
    std::int64_t GuildPointsCollected = 0;
    std::int64_t RunsInCurrentGuildEvent = 0;
    std::int64_t TotalRunsInGuildEvents = 0;
    std::int64_t DungeonHighestLevelReached = 0;
    std::int64_t DungeonMostKillsInCurrentLeague = 0;
    std::int64_t LoginStreakCurrent = 0;
    std::int64_t LoginStreakMaximum = 0;
    int HighestArenaStage = 0;
    OrderedDictionary<std::string, AdventureStatisticsData> AdventureStatistics;

    RECORD(StatisticsSavegame, MaxLevel, TotalEnemiesKilled, TotalCoinsLooted, MatchesWon, MatchesLost, FavoriteWeapon,
           FavoriteUtil, MostEnemiesKilledInRun, BiggestCoinRush, GuildPointsInCurrentEvent, GuildPointsCollected,
           RunsInCurrentGuildEvent, TotalRunsInGuildEvents, DungeonHighestLevelReached, DungeonMostKillsInCurrentLeague,
           LoginStreakCurrent, LoginStreakMaximum, HighestArenaStage, AdventureStatistics);
};

} // namespace brackwold
