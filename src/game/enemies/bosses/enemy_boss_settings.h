#pragma once

#include "game/enemies/enemy_settings.h"
#include "game/run/level/enemy_drop_rate_settings.h"

namespace brackwold {

/// One level of a boss. Each family's settings derive from it.
struct EnemyBossSettings {
    EnemyStatsData BossStats;
    EnemyDropRateSettings BossDropSettings;
    RECORD(EnemyBossSettings, BossStats, BossDropSettings);
};

/// The tuning file of one family.
template <typename Settings>
struct EnemyBossLevels {
    std::vector<Settings> Levels;
    RECORD(EnemyBossLevels, Required(Levels));

    int GetLevelCount() const { return static_cast<int>(Levels.size()); }
    /// From 1. Levels beyond either end give the nearest.
    const Settings& GetSettings(int level) const {
        return Levels.at(std::max(std::min(level, GetLevelCount()), 1) - 1);
    }
};

} // namespace brackwold
