#pragma once

#include "game/powerups/effect_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/powerups/unique_effect_type.h"

namespace brackwold {

/// What a hero's level, an item or a set grants: a change of a stat, or a unique effect.
struct EffectData {
    brackwold::EffectType EffectType{};
    brackwold::UniqueEffectType UniqueEffectType{};
    StatEffectData StatEffect;
    RECORD(EffectData, EffectType, UniqueEffectType, StatEffect);

    bool IsUniqueEffect() const { return EffectType == brackwold::EffectType::UniqueEffect; }
};

} // namespace brackwold
