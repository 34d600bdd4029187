#pragma once

#include "game/run/player/companions/companion_data.h"

namespace brackwold {

/// The tuning of the imp or of the infernal.
struct WarlockCompanionData : CompanionData {
    /// On the hero's speed, and on the staff's cooldown.
    float SpeedMultiplier = 1;
    float AttackSpeedMultiplier = 1;
    /// Seconds for which only the summoning shows, and then those in which the demon grows.
    float SpawnDuration = 0;
    float AppearDuration = 0;

    DERIVED_RECORD(WarlockCompanionData, CompanionData, SpeedMultiplier, AttackSpeedMultiplier, SpawnDuration,
                   AppearDuration);
};

} // namespace brackwold
