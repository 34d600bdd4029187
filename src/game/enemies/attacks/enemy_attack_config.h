#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "base/tween/curve.h"
#include "engine/render/sprite_ref.h"
#include "game/enemies/enemy_attack_type.h"
#include "game/enemies/enemy_normal_type.h"

namespace brackwold {

/// Distances are units and times seconds. In all of these, an attack may start within `Radius` of the hero.
struct EnemyDashAttackSettings {
    float Radius = 10;
    /// How far it runs past the place where the hero stood.
    float BossDashDistanceOvershoot = 2;
    float BossDashPrepTime = 1;
    float BossDashSpeed = 50;
    float Cooldown = 3;
    /// The share of its speed that each physics step of the slide leaves. Below 1.
    float DashDrag = 0.5f;
    RECORD(EnemyDashAttackSettings, Radius, BossDashDistanceOvershoot, BossDashPrepTime, BossDashSpeed, Cooldown,
           DashDrag);
};

struct EnemyJumpAttackSettings {
    float Radius = 10;
    float PrepTime = 1;
    float JumpTime = 2;
    float Cooldown = 3;
    /// The figure's scale over the wind-up.
    Curve ChargeCurve;
    /// Both by the share of the flight that remains: how near the figure is to `JumpMaxScale`, and to its take-off.
    Curve JumpScaleCurve;
    Curve MoveCurve;
    float JumpMaxScale = 0;
    /// How long the ground hurts after the landing.
    float EffectDuration = 0;
    /// A share of the hero's full health.
    float Damage = 0;
    /// How far the area reaches.
    float Scale = 0;
    bool ShakeCamera = false;
    float ShakeStrength = 0;
    float ShakeDuration = 0;
    RECORD(EnemyJumpAttackSettings, Radius, PrepTime, JumpTime, Cooldown, ChargeCurve, JumpScaleCurve, MoveCurve,
           JumpMaxScale, EffectDuration, Damage, Scale, ShakeCamera, ShakeStrength, ShakeDuration);
};

struct ChargedShotLineSettings {
    float Cooldown = 0;
    float Radius = 0;
    float Speed = 0;
    /// The aim follows the hero for the first time and stands for the second; the third is the rest after the shot.
    float ChargeDuration = 0;
    float ShootDelay = 0;
    float MoveDelay = 0;
    float LineWidth = 0;
    RECORD(ChargedShotLineSettings, Cooldown, Radius, Speed, ChargeDuration, ShootDelay, MoveDelay, LineWidth);
};

struct EnemyRunAwaySettings {
    float Radius = 0;
    float RunAwayDelay = 0;
    /// Out of sight for so long it stops and waits, and then it is gone.
    float OutOfScreenStartWaitForPlayerTimeout = 0;
    float OutOfScreenDisappearTimeout = 0;
    RECORD(EnemyRunAwaySettings, Radius, RunAwayDelay, OutOfScreenStartWaitForPlayerTimeout,
           OutOfScreenDisappearTimeout);
};

struct EnemyProjectileLook {
    /// Points right.
    SpriteRef Sprite;
    std::vector<EnemyNormalType> Enemies;
    RECORD(EnemyProjectileLook, Required(Sprite), Enemies);
};

/// The tuning of the attacks of normal enemies.
struct EnemyAttackConfig {
    OrderedDictionary<EnemyAttackType, EnemyDashAttackSettings> Dashes;
    OrderedDictionary<EnemyAttackType, EnemyJumpAttackSettings> Jumps;
    ChargedShotLineSettings ChargedShotLine;
    EnemyRunAwaySettings RunAway;
    std::vector<EnemyProjectileLook> Projectiles;
    SpriteRef DefaultProjectile;
    RECORD(EnemyAttackConfig, Dashes, Jumps, ChargedShotLine, RunAway, Projectiles, Required(DefaultProjectile));

    const SpriteRef& GetEnemyShootProjectile(EnemyNormalType type) const;
};

} // namespace brackwold
