#pragma once

#include "base/records/record.h"

namespace brackwold {

struct GunslingerSettings {
    /// Divided by the shot's speed, the seconds between two shots of one pistol.
    float DelayBetweenShots = 0;
    float AimsEveryXSeconds = 0;
    /// Round a bullet, where it first looks for an enemy to glance towards.
    float ProximityRadius = 0;
    /// What a bullet keeps of its damage with each ricochet, and the least that it keeps in all.
    float ShotDamageMultiplier = 1;
    float MinShotDamageMultiplier = 1;
    /// For each hit of an evolved bullet, from 0 to 1.
    float ExplodeChance = 0;
    float ExplodeDamageMultiplier = 1;
    /// For each volley, from 0 to 1, and the factor on such bullets' time of flight.
    float FastBulletsChance = 0;
    float FastBulletsDurationMultiplier = 1;
    RECORD(GunslingerSettings, DelayBetweenShots, AimsEveryXSeconds, ProximityRadius, ShotDamageMultiplier,
           MinShotDamageMultiplier, ExplodeChance, ExplodeDamageMultiplier, FastBulletsChance,
           FastBulletsDurationMultiplier);
};

} // namespace brackwold
