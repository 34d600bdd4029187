#pragma once

#include "base/records/record.h"
#include "game/enemies/enemy_attack_type.h"
#include "game/enemies/enemy_effect.h"
#include "game/enemies/enemy_normal_type.h"

namespace brackwold {

/// An enemy's figures before chapter and wave scale them. Most kinds need only the row `[health, speed, damage]`.
struct EnemyStatsData {
    int HitPoints = 0;
    /// Units a second, or a factor on the hero's speed.
    float MovementSpeed = 0;
    float DamagePerSecond = 0;

    /// From 0 to 1, which is immunity.
    float PushbackResistance = 0;
    float FreezeResistance = 0;
    float SlowResistance = 0;
    float StunResistance = 0;
    float PoisonResistance = 0;
    float BurnResistance = 0;
    float BleedingResistance = 0;

    bool AddHitPointsPerChapter = false;
    int HitPointsPerChapter = 0;
    bool MovementSpeedIsPercentageFromPlayerSpeed = false;
    /// An attack then takes `DamagePercentage` (0 to 1) of the hero's full health.
    bool DmgIsPercentage = false;
    float DamagePercentage = 0;

    RECORD(EnemyStatsData, HitPoints, MovementSpeed, DamagePerSecond, PushbackResistance, FreezeResistance,
           SlowResistance, StunResistance, PoisonResistance, BurnResistance, BleedingResistance, AddHitPointsPerChapter,
           HitPointsPerChapter, MovementSpeedIsPercentageFromPlayerSpeed, DmgIsPercentage, DamagePercentage);
};

/// How a normal enemy fights. The catalogue has one for each kind, and bosses have their own for their minions.
struct EnemySettings {
    EnemyNormalType Type{};
    EnemyStatsData Stats;
    EnemyAttackType AttackType = EnemyAttackType::Default;
    EnemyEffect Effects = EnemyEffect::None;
    bool IsDirectionalArrowVisible = false;
    RECORD(EnemySettings, Type, Stats, AttackType, Effects, IsDirectionalArrowVisible);
};

} // namespace brackwold
