#pragma once

#include "base/math/color.h"
#include "base/records/record.h"

namespace brackwold {

/// The tuning that all enemies share. The kinds themselves are in `EnemyCollectionConfig`.
struct EnemyConfig {
    /// Seconds between two attacks of an enemy that touches the hero.
    float AttackRate = 1;
    /// How long an enemy may stay out of sight before it is moved or removed.
    float SecondsInvisibleThreshold = 3;
    float SecondsInvisibleThresholdArena = 3;
    int MaxSpawnEnemiesPerSecond = 120;
    float FloatingTextSpread = 0;

    Color BloodColor;
    Color DefaultColor;
    /// The alpha of these says how much of the figure they cover.
    Color HitColor;
    Color FrozenColor;
    Color EnragedColor;

    float EnragedDamageMultiplier = 1;
    float EnragedDamagePercentageMultiplier = 1;
    float EnragedMovementSpeedMultiplier = 1;
    float VulnerableDamageMultiplier = 1;
    float RunAwaySpeedCoefficient = 1;
    /// Seconds for which the frost queen slows an enemy that thaws.
    float ThawSlowDuration = 0;

    float SelfDestructionTime = 2;
    float SelfDestructionRadius = 2.5f;
    float SelfDestructionHealthPercentageDamage = 0.25f;
    float SelfDestructionDistanceSqr = 100;

    RECORD(EnemyConfig, AttackRate, SecondsInvisibleThreshold, SecondsInvisibleThresholdArena, MaxSpawnEnemiesPerSecond,
           FloatingTextSpread, BloodColor, DefaultColor, HitColor, FrozenColor, EnragedColor, EnragedDamageMultiplier,
           EnragedDamagePercentageMultiplier, EnragedMovementSpeedMultiplier, VulnerableDamageMultiplier,
           RunAwaySpeedCoefficient, ThawSlowDuration, SelfDestructionTime, SelfDestructionRadius,
           SelfDestructionHealthPercentageDamage, SelfDestructionDistanceSqr);
};

using IEnemyConfig = EnemyConfig;

} // namespace brackwold
