#pragma once

#include "base/records/record.h"

namespace brackwold {

/// The ring of orbs that each spirit carries during the Spirit Shaman's ultimate.
struct ShamanUltimateSettings {
    /// On the spirit's damage, where the hero has no core skill to replace it.
    float DamageMultiplier = 1;
    /// Degrees a second.
    float RotationSpeedDefault = 180;
    float RotationSpeedBoosted = 360;
    float OrbRadius = 1.5f;
    RECORD(ShamanUltimateSettings, DamageMultiplier, RotationSpeedDefault, RotationSpeedBoosted, OrbRadius);
};

} // namespace brackwold
