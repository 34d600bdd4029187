/*
 * Binds the tuning, the view pools, the strategy factory and one binding for each attack type that
 * has a strategy. The factory collects those bindings and searches them when it creates a
 * strategy, so a type left out here makes Create throw, save for the two that the factory serves
 * with its default.
 */
#include "game/enemies/attacks/enemy_attacks_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/enemy_attack_shot_project_view.h"
#include "game/enemies/attacks/enemy_attack_strategy_factory.h"
#include "game/enemies/attacks/enemy_charged_shot_attack_strategy.h"
#include "game/enemies/attacks/enemy_dash_attack_strategy.h"
#include "game/enemies/attacks/enemy_jump_attack_strategy.h"
#include "game/enemies/attacks/enemy_run_away_attack_strategy.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/views/enemy_self_destruct_explosion_view.h"

namespace brackwold {

void InstallEnemyAttacks(Container& container) {
    using enum EnemyAttackType;
    // The dash, jump and charged shot strategies read their radius and cooldown from this while
    // they are being constructed.
    BindConfig<EnemyAttackConfig>(container, "enemies/attacks");
    BindViewPool<EnemyAimLineView>(container, "enemies/attacks/aim_line");
    BindViewPool<JumpAttackWarningView>(container, "enemies/attacks/jump_warning");
    BindViewPool<EnemyAttackShotProjectView>(container, "enemies/attacks/shot");
    BindViewPool<EnemySelfDestructExplosionView>(container, "enemies/self_destruct_explosion");

    container.BindInterfacesAsSingleTo<EnemyAttackStrategyFactory>();
    // One class serves both types. The type reaches its constructor, which looks up the matching
    // settings by it.
    for (const EnemyAttackType type : {DashEasy, DashHard})
        BindEnemyAttack<EnemyDashAttackStrategy>(container, type);
    for (const EnemyAttackType type : {JumpCircular, JumpCross, JumpCone})
        BindEnemyAttack<EnemyJumpAttackStrategy>(container, type);
    BindEnemyAttack<EnemyChargedShotAttackStrategy>(container, ChargedShotLine);
    BindEnemyAttack<EnemyRunAwayAttackStrategy>(container, RunAway);
}

} // namespace brackwold
