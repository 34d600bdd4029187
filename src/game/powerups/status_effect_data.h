#pragma once

#include "base/records/record.h"
#include "game/powerups/status_effect_dto.h"
#include "game/powerups/unique_effect_type.h"

namespace brackwold {

/// A status effect as tuning. Times are seconds, and the chance runs from 0 to 1.
struct StatusEffectData {
    StatusEffectType Type = StatusEffectType::None;
    /// Without one the effect is always on. With one it needs that unique effect, or the core skill behind it.
    std::optional<UniqueEffectType> EnabledByUniqueEffectType;
    float Duration = 0;
    /// Between ticks of damage.
    float Cooldown = 0;
    /// A tick's share of the weapon's damage; for Slow, the fraction of speed that is taken away.
    float Multiplier = 1;
    float EffectChance = 1;
    RECORD(StatusEffectData, Required(Type), EnabledByUniqueEffectType, Duration, Cooldown, Multiplier, EffectChance);

    bool EnabledByDefault() const { return !EnabledByUniqueEffectType; }
    StatusEffectDto ToDto(float weaponDamage = 0) const {
        return {Type, weaponDamage * Multiplier, Duration, Cooldown, Multiplier, EffectChance};
    }
};

} // namespace brackwold
