#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/attacks/enemy_cooldown_attack_strategy.h"
#include "game/enemies/enemy_attack_type.h"

namespace brackwold {

class EnemyAimLineView;
struct EnemyDashAttackSettings;

/// The enemy marks a lane through the hero, charges along it and slides to a halt. Only its body hurts.
class EnemyDashAttackStrategy final : public EnemyCooldownAttackStrategy {
public:
    EnemyDashAttackStrategy(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view);

private:
    EnemyDashAttackStrategy(const EnemyDashAttackSettings& settings, IEnemyPresenter& presenter, EnemyView& view);

    Task<> Attack() override;
    void Restore() override;
    Task<> Step(Vec2 velocity);

    IViewPool<EnemyAimLineView>& _lines = Inject();
    const EnemyDashAttackSettings& _settings;
};

} // namespace brackwold
