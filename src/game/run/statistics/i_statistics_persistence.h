#pragma once

#include "game/run/game_mode.h"
#include "game/run/statistics/statistics_savegame.h"

namespace brackwold {

/// What one finished run adds to the lifetime figures.
struct TrackedRun {
    GameMode Mode = GameMode::Normal;
    bool IsWin = false;
    std::int64_t Coins = 0;
    std::int64_t BonusWaveCoins = 0;
    /// In a guild mission, the guild points.
    int EnemiesKilled = 0;
    int Level = 0;
    PickedLevels Weapons = {};
    PickedLevels Tomes = {};
};

/// Keeps the player's lifetime statistics.
class IStatisticsPersistence {
public:
    virtual ~IStatisticsPersistence() = default;

    virtual const StatisticsSavegame& Figures() const = 0;
    /// The ids of the last ten runs by their summed levels, highest first, each followed by a comma.
    virtual std::string FavoriteWeapon() const = 0;
    virtual std::string FavoriteUtil() const = 0;

    virtual void Track(const TrackedRun& run) = 0;
    virtual void SetLoginStreak(std::int64_t days) = 0;
    /// The league event's best kills start again in a new league.
    virtual void ResetDungeonMostKillsInCurrentLeague() = 0;
};

} // namespace brackwold
