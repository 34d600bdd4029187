#pragma once

#include "game/powerups/status_effect_data.h"

namespace brackwold {

struct FireStaffSettings {
    /// Seconds.
    float DelayBetweenProjectiles = 0;
    float EvolutionDelayBetweenProjectiles = 0;
    /// Degrees to either side for every three fireballs, and at most.
    float AngleSpread = 0;
    float MaxAngleSpread = 0;
    float ExplosionDamageMultiplier = 1;
    /// The hero's skill supplies its multiplier.
    StatusEffectData ScorchedEarthEffect;
    RECORD(FireStaffSettings, DelayBetweenProjectiles, EvolutionDelayBetweenProjectiles, AngleSpread, MaxAngleSpread,
           ExplosionDamageMultiplier, ScorchedEarthEffect);
};

} // namespace brackwold
