#pragma once

#include "game/run/modifiers/modifier_settings.h"

namespace brackwold {

/// What each hazard is like in a run whose modifiers do not name it, where only a boss can bring it.
struct LevelDynamicHazardModifierConfig {
    std::vector<LevelDynamicHazardModifierSettings> DefaultSettings;
    RECORD(LevelDynamicHazardModifierConfig, DefaultSettings);

    /// Throws for a type that is not listed.
    const LevelDynamicHazardModifierSettings& DefaultsOf(LevelDynamicHazardType type) const;
};

using ILevelDynamicHazardModifierConfig = LevelDynamicHazardModifierConfig;

} // namespace brackwold
