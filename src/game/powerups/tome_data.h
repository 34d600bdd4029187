#pragma once

#include "game/powerups/power_up_data.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/tome_id.h"

namespace brackwold {

/// The tuning of one tome, a passive power-up whose stats grow evenly with each pick.
struct TomeData : PowerUpData {
    std::vector<StatEffectPerLevelData> Stats;
    int LevelCount = 5;
    DERIVED_RECORD(TomeData, PowerUpData, Required(Stats), LevelCount);

    /// The key of its entry in the tuning.
    brackwold::TomeId TomeId{};

    /// All that the tome gives at that level.
    std::string LocalizedDescription(int level) const;

    /// Works out what the tuning leaves unsaid.
    void Complete(brackwold::TomeId id);
};

} // namespace brackwold
