#pragma once

#include "base/records/record.h"

namespace brackwold {

/// What all bosses share. Each family's own levels are in config/enemies/bosses.
struct EnemyBossConfig {
    /// How far guaranteed drops scatter.
    float BossDropSpread = 0;
    RECORD(EnemyBossConfig, BossDropSpread);
};

using IEnemyBossConfig = EnemyBossConfig;

} // namespace brackwold
