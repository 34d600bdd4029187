#pragma once

#include "game/enemies/enemy_state_type.h"

namespace brackwold {

/// How a normal enemy attacks, beyond touching the hero. While an attack runs the strategy moves the enemy, and it
/// hands it back by switching its state.
class IEnemyAttackStrategy {
public:
    virtual ~IEnemyAttackStrategy() = default;

    /// Asked at every physics step of an enemy that chases or idles.
    virtual bool CanPerformAttack() const = 0;
    virtual void EnterState() = 0;
    /// Comes with every change of state, also to Attack, and with Die when the enemy leaves the field.
    virtual void Cancel(EnemyStateType newState) = 0;

    virtual void LateTick() {}
    virtual void FixedTick() {}
};

} // namespace brackwold
