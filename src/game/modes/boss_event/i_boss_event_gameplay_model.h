#pragma once

#include "base/reactive/reactive_property.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/meta/chapters/chapter_data.h"

namespace brackwold {

/// The clock of a boss-event fight, and the boss's enraged and vulnerable phases.
class IBossEventGameplayModel {
public:
    virtual ~IBossEventGameplayModel() = default;

    virtual EnemyBossType BossType() const = 0;
    virtual void SetBossType(EnemyBossType type) = 0;
    /// Seconds of the run left; at 0 the fight ends.
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const ReactiveProperty<bool>& IsBossEnraged() const = 0;
    virtual const ReactiveProperty<bool>& IsBossVulnerable() const = 0;
    /// Also sets the flag on every enemy on the field.
    virtual void SetIsBossEnraged(bool isEnraged) = 0;
    virtual void SetIsBossVulnerable(bool isVulnerable) = 0;
};

/// The score of a fight, the damage dealt to the boss, also counted against a chain of virtual health bars.
class IBossEventDamageTrackingModel {
public:
    virtual ~IBossEventDamageTrackingModel() = default;

    virtual const ReactiveProperty<double>& DamageDealt() const = 0;
    virtual const ReactiveProperty<int>& CurrentHealthBarIndex() const = 0;
    /// Of the current bar, from 0 to 1.
    virtual float CurrentHealthBarProgress() const = 0;
};

/// How much stronger the enemies are at the current bar, in the run's league.
class IBossEventChapterScalingModel {
public:
    virtual ~IBossEventChapterScalingModel() = default;

    virtual float EnemyHealthFactor() const = 0;
    virtual float EnemyDamageFactor() const = 0;
    virtual float EnemyMovementSpeedFactor() const = 0;
    /// On the boss's attacks that take a share of the hero's health.
    virtual float EnemyBossPercentageAttackFactor() const = 0;
    /// On each bar's required damage.
    virtual float RequiredDamageFactor() const = 0;

    EnemyStatMultiplierData EnemyFactors() const {
        return {EnemyHealthFactor(), EnemyDamageFactor(), EnemyMovementSpeedFactor()};
    }
};

} // namespace brackwold
