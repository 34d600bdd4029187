#pragma once

#include "base/math/vec2.h"
#include "game/powerups/status_effect_data.h"

namespace brackwold {

/// How the pellets of a salvo leave the barrel.
struct ShotgunSpread {
    /// Degrees between neighbours.
    float OffsetAngle = 0;
    /// Every four pellets start up to this much farther to the side (X), and ahead or behind (Y).
    Vec2 MaxOffset;
    RECORD(ShotgunSpread, OffsetAngle, MaxOffset);
};

struct ShotgunSettings {
    int RoundsPerShot = 1;
    /// Divided by the shot's speed, the seconds between two salvos.
    float ShotDelay = 0;
    ShotgunSpread Spread;
    /// A pellet's picture varies in size by this fraction, and grows to it at this rate a second.
    float MaxRandomSize = 0;
    float VisualProjectileScaleUpSpeed = 1;

    /// Over this distance a pellet's damage falls to nothing, though it stops at the fraction.
    float DecayMaxRange = 1;
    float DecayMinPower = 0;

    /// Added to the shot's radius, it gives the radius of the dead zone.
    float AreaIncreaseConstant = 0;
    float DeadZoneExtraCriticalChance = 0;
    /// The width of the band in which a pellet's glow fades, as a fraction of that radius.
    float DeadZoneRangeFadePercent = 1;
    /// A pellet that has cooled then never counts as inside again.
    bool DeadZoneOnlyLeavingBarrel = false;
    bool DeadZoneRangeVisibility = true;
    StatusEffectData BearTrapEffect;

    /// Every this-many-th shot scatters; 0 means none.
    int ScattershotFrequency = 0;
    /// The share of extra pellets, unless the hero's skill says otherwise.
    float ScattershotMultiplier = 0;
    float ScattershotStunDuration = 0;
    ShotgunSpread ScattershotSpread;

    /// Seconds for which a pellet ricochets in the ultimate.
    float UltRicochetDuration = 0;
    RECORD(ShotgunSettings, RoundsPerShot, ShotDelay, Spread, MaxRandomSize, VisualProjectileScaleUpSpeed,
           DecayMaxRange, DecayMinPower, AreaIncreaseConstant, DeadZoneExtraCriticalChance, DeadZoneRangeFadePercent,
           DeadZoneOnlyLeavingBarrel, DeadZoneRangeVisibility, BearTrapEffect, ScattershotFrequency,
           ScattershotMultiplier, ScattershotStunDuration, ScattershotSpread, UltRicochetDuration);
};

} // namespace brackwold
