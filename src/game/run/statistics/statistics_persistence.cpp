/*
 * Folds each finished run into the savegame in place. Track adds to the totals, leaves the figures
 * of the mode to TrackMode, and stores the picked levels, from which the favourites are worked out
 * anew at each request. Records go through Raise, so a weaker run leaves them as they are.
 */
#include "game/run/statistics/statistics_persistence.h"

#include "game/app/time/i_time_provider.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/run/level/i_level_state_model.h"

#include <algorithm>

namespace brackwold {

namespace {

/// How many runs the favourites are drawn from.
constexpr std::size_t MaxBuffer = 10;

// The type_identity_t keeps the value out of deduction, so T comes from the record alone. Without
// it, raising a 64-bit record with an int would not compile.
template <typename T>
void Raise(T& record, std::type_identity_t<T> value) {
    record = std::max(record, value);
}

void Remember(std::vector<PickedLevels>& history, const PickedLevels& run) {
    // The oldest run stands at the front and makes room before the new one is added, so ten stay
    // ten. A run without picks takes a place too.
    if (history.size() >= MaxBuffer)
        history.erase(history.begin());
    history.push_back(run);
}

std::string GetFavorite(const std::vector<PickedLevels>& history) {
    PickedLevels sums;
    for (const PickedLevels& run : history) {
        for (const auto& [id, level] : run)
            sums[id] += level;
    }
    std::vector<std::pair<int, int>> ranking(sums.begin(), sums.end());
    // Runs {3: 5, 7: 2} and {7: 4} sum to 5 for id 3 and 6 for id 7, which gives "7,3,". The
    // stable sort leaves equal sums in the order of the dictionary, and an empty history gives an
    // empty text.
    std::ranges::stable_sort(ranking, std::greater(), &std::pair<int, int>::second);
    std::string text;
    for (const auto& [id, sum] : ranking)
        text += std::to_string(id) + ",";
    return text;
}

} // namespace

std::string StatisticsPersistence::FavoriteWeapon() const {
    return GetFavorite(_savegame.FavoriteWeapon);
}

std::string StatisticsPersistence::FavoriteUtil() const {
    return GetFavorite(_savegame.FavoriteUtil);
}

void StatisticsPersistence::Track(const TrackedRun& run) {
    _savegame.TotalEnemiesKilled += run.EnemiesKilled;
    _savegame.TotalCoinsLooted += run.Coins;
    TrackMode(run);
    Remember(_savegame.FavoriteUtil, run.Tomes);
    Remember(_savegame.FavoriteWeapon, run.Weapons);
    // The condition picks the counter itself, not a copy, so the increment lands in the savegame.
    ++(run.IsWin ? _savegame.MatchesWon : _savegame.MatchesLost);
}

void StatisticsPersistence::SetLoginStreak(std::int64_t days) {
    _savegame.LoginStreakCurrent = days;
    Raise(_savegame.LoginStreakMaximum, days);
}

void StatisticsPersistence::TrackMode(const TrackedRun& run) {
    // Modes without a case add nothing beyond what Track does for every run.
    switch (run.Mode) {
    case GameMode::Normal:
    case GameMode::Hard:
        Raise(_savegame.MostEnemiesKilledInRun, run.EnemiesKilled);
        Raise(_savegame.BiggestCoinRush, run.BonusWaveCoins);
        Raise(_savegame.MaxLevel, run.Level);
        break;
    case GameMode::Dungeon:
        Raise(_savegame.DungeonMostKillsInCurrentLeague, run.EnemiesKilled);
        Raise(_savegame.DungeonHighestLevelReached, run.Level);
        break;
    case GameMode::GuildMission:
        _savegame.GuildPointsInCurrentEvent += run.EnemiesKilled;
        _savegame.GuildPointsCollected += run.EnemiesKilled;
        ++_savegame.RunsInCurrentGuildEvent;
        ++_savegame.TotalRunsInGuildEvents;
        break;
    case GameMode::Adventure: TrackAdventure(run.IsWin); break;
    // Taken from the arena's progress and not from the run, so that must be up to date before
    // Track is called.
    case GameMode::Arena: Raise(_savegame.HighestArenaStage, _arena.Progress().Value()); break;
    default: break;
    }
}

void StatisticsPersistence::TrackAdventure(bool isWin) {
    const AdventureLevel& level = _levelState.Adventure();
    const std::int64_t now = _time.UtcNow().ToUnixTimeMilliseconds();
    // The first tracked run of an adventure makes its entry, won or lost, with the same time as
    // start and latest. After that a win rewrites the entry but keeps its start time, and a loss
    // changes nothing.
    AdventureStatisticsData* entry = _savegame.AdventureStatistics.Find(level.AdventureId);
    if (!entry)
        _savegame.AdventureStatistics[level.AdventureId] = {now, now, level.Stage};
    else if (isWin)
        *entry = {entry->StartTime, now, level.Stage, _adventure.IsAdventureCompleted().Value(),
                  _adventure.IsHeroReached()};
}

} // namespace brackwold
