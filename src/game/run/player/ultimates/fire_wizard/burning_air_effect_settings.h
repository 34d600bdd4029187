#pragma once

#include "base/records/record.h"
#include "game/powerups/status_effect_dto.h"

namespace brackwold {

/// The burn that the Fire Wizard's ultimate puts on every enemy.
struct BurningAirEffectSettings {
    /// A tick's share of the weapon's damage.
    float Multiplier = 1;
    /// Seconds between ticks.
    float Cooldown = 0.5f;
    float EffectChance = 1;
    RECORD(BurningAirEffectSettings, Multiplier, Cooldown, EffectChance);

    StatusEffectDto ToDto(float weaponDamage, float seconds) const {
        return StatusEffectDto::Burn(weaponDamage * Multiplier, seconds, Cooldown, EffectChance);
    }
};

} // namespace brackwold
