#pragma once

#include "base/tasks/task.h"

namespace brackwold {

class EnemyView;
class JumpAttackWarningView;
class IPlayerHero;
struct EnemyJumpAttackSettings;

/// A boss's leap at the hero.
struct BossJump {
    EnemyView* Boss;
    const IPlayerHero* Hero;
    /// Set up by the boss, who also slams it down or returns it.
    JumpAttackWarningView* Warning;
    const EnemyJumpAttackSettings* Settings;
};

/// The boss crouches, while the warning grows and travels to the hero. Frost and stuns hold it up.
Task<> WindUpJump(BossJump jump);
/// The boss cannot be touched until it lands, which is where the hero stood at take-off.
Task<> FlyJump(BossJump jump, bool canBeHeldUp);

} // namespace brackwold
