/*
 * Holds the tuning of the icicle storm: its density, its damage factor and the length of its
 * freeze.
 */
#pragma once

#include "base/records/record.h"

namespace brackwold {

struct BlizzardEffectSettings {
    int IciclesPerSecond = 30;
    float DamageMultiplier = 1;
    /// Seconds.
    float FreezeDuration = 1;
    RECORD(BlizzardEffectSettings, IciclesPerSecond, DamageMultiplier, FreezeDuration);
};

} // namespace brackwold
