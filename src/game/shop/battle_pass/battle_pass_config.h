#pragma once

#include "game/powerups/stat_effect_data.h"

#include <vector>

namespace brackwold {

/// The tuning of the battle pass.
struct BattlePassConfig {
    /// What the hero gains while the premium pass is owned.
    std::vector<StatEffectData> BpBonusStatEffects;
    RECORD(BattlePassConfig, BpBonusStatEffects);
};

using IBattlePassConfig = BattlePassConfig;

} // namespace brackwold
