#pragma once

#include "game/powerups/stat_effect_data.h"
#include "game/run/pickups/potion_type.h"

#include <vector>

namespace brackwold {

struct PotionData {
    PotionType Type{};
    /// Whether the effects are modifiers of the hero that count while the potion lasts.
    bool IsToggleableModifierPotion = false;
    std::vector<StatEffectData> Effects;
    RECORD(PotionData, Type, IsToggleableModifierPotion, Effects);
};

/// The potions that can be drunk in a run.
struct PotionsConfig {
    std::vector<PotionData> Potions;
    RECORD(PotionsConfig, Potions);
};

using IPotionsConfig = PotionsConfig;

} // namespace brackwold
