#pragma once

#include "base/records/record.h"

namespace brackwold {

/// The chrono discs and the Clockwork Mage's ultimate.
struct ChronoDiscsSettings {
    /// Divided by the shot's speed, it gives the seconds of each way. It is also a factor of the free discs' speed.
    float BaseSpeed = 1;
    /// How far a disc flies at most.
    float MaxRadius = 0;
    /// Degrees.
    float MaxSpread = 0;
    /// A disc's diameter, as a share of the shot's radius.
    float DiscSizeFactor = 1;
    /// Rounds the amount down to whole pairs.
    bool OnlyGainProjectileOn2 = false;

    int RandomDiscCount = 0;
    float RandomDiscSpeedFactor = 1;
    /// The share by which the forge's flying discs are larger.
    float DiscSizeIncrease = 0;

    float UltimateSlowFactor = 0;
    float UltimateSlowRadius = 0;

    RECORD(ChronoDiscsSettings, BaseSpeed, MaxRadius, MaxSpread, DiscSizeFactor, OnlyGainProjectileOn2, RandomDiscCount,
           RandomDiscSpeedFactor, DiscSizeIncrease, UltimateSlowFactor, UltimateSlowRadius);
};

} // namespace brackwold
