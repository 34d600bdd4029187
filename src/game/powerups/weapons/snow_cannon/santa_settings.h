#pragma once

#include "game/run/player/companions/companion_data.h"

namespace brackwold {

/// Santa's elves. The multipliers are on the snow cannon's damage.
struct SantaElfData : CompanionData {
    float RandomSpawnRadius = 0;
    int TauntCount = 0;
    float MovementSpeed = 0;
    float DamageMultiplier = 1;
    float AttackArea = 1;
    float AttackCooldown = 1;
    float ExplosionDamageMultiplier = 1;
    /// On the cannon's area.
    float ExplosionRadius = 1;

    DERIVED_RECORD(SantaElfData, CompanionData, RandomSpawnRadius, TauntCount, MovementSpeed, DamageMultiplier,
                   AttackArea, AttackCooldown, ExplosionDamageMultiplier, ExplosionRadius);
};

/// The snow cannon and Santa's skills. Times are seconds, and the explosions' radii are factors on the shot's.
struct SantaSettings {
    /// Is divided by the shot's speed.
    float DelayBetweenShots = 0;
    /// How far the cannon looks for targets, in field units.
    float AimRadius = 0;
    float SnowCannonExplosionRadius = 1;
    /// A gift grows from the first radius to the second while it waits.
    float MineExplosionRadius = 3;
    float MineFinalExplosionRadius = 4;
    float MineDelayTillFinalExplosionRadius = 5;
    float MineSpawnInterval = 3;
    SantaElfData Elves;

    RECORD(SantaSettings, DelayBetweenShots, AimRadius, SnowCannonExplosionRadius, MineExplosionRadius,
           MineFinalExplosionRadius, MineDelayTillFinalExplosionRadius, MineSpawnInterval, Elves);
};

} // namespace brackwold
