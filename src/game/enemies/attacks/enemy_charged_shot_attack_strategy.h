#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/attacks/enemy_cooldown_attack_strategy.h"
#include "game/enemies/enemy_attack_type.h"

namespace brackwold {

class EnemyAimLineView;
class EnemyAttackShotProjectView;

/// The enemy stands and follows the hero with its aim, holds it for a moment, and fires one shot along it.
class EnemyChargedShotAttackStrategy final : public EnemyCooldownAttackStrategy {
public:
    EnemyChargedShotAttackStrategy(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view);

private:
    Task<> Attack() override;
    void Restore() override;
    void Fire(Vec2 origin);

    const EnemyAttackConfig& _config = Inject();
    IViewPool<EnemyAimLineView>& _lines = Inject();
    IViewPool<EnemyAttackShotProjectView>& _projectiles = Inject();
};

} // namespace brackwold
