#pragma once

#include "base/records/record.h"

namespace brackwold {

/// The trident's throw and waves, and the Tide Warden's skills. Lengths are field units and times seconds.
struct TideWardenSettings {
    /// Divided by the shot's speed and amount, it gives the milliseconds between two pairs of waves.
    float WaveShotSpace = 0;
    float WavesShotIncrementalDistance = 1;
    /// Of the throw.
    float AppearAnimation = 0.5f;
    float FadeOutAnimation = 0.5f;
    float InitialScale = 0.8f;
    float FinalScale = 1.3f;
    /// The throw's length, and what each projectile adds to it.
    float DistanceToMove = 5;
    float DistanceToMoveIncremental = 5;
    /// The hero's speed divided by this is how far throw and waves lead a moving hero.
    float SpeedModifierFactor = 5;

    /// Of a fury shot. The push-back is added, not multiplied.
    float WavesDamageMultiplier = 1;
    float WavesPushBackForceMultiplier = 0;

    float TsunamiSlowdownFactor = 0;
    float TsunamiTickRatePerSecond = 1;
    float TsunamiSize = 1;

    RECORD(TideWardenSettings, WaveShotSpace, WavesShotIncrementalDistance, AppearAnimation, FadeOutAnimation,
           InitialScale, FinalScale, DistanceToMove, DistanceToMoveIncremental, SpeedModifierFactor,
           WavesDamageMultiplier, WavesPushBackForceMultiplier, TsunamiSlowdownFactor, TsunamiTickRatePerSecond,
           TsunamiSize);
};

} // namespace brackwold
