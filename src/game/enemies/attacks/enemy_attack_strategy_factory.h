#pragma once

#include "base/inject/container.h"
#include "game/enemies/attacks/i_enemy_attack_strategy.h"
#include "game/enemies/enemy_attack_type.h"

#include <memory>
#include <vector>

namespace brackwold {

class EnemyView;
class IEnemyPresenter;

using EnemyAttackStrategyPtr = std::shared_ptr<IEnemyAttackStrategy>;

/// Says which class serves an attack type.
struct EnemyAttackBinding {
    using Maker = EnemyAttackStrategyPtr (*)(Container&, EnemyAttackType, IEnemyPresenter&, EnemyView&);

    EnemyAttackBinding(EnemyAttackType type, Maker make) : Type(type), Make(make) {}

    EnemyAttackType Type;
    Maker Make;
};

/// The strategy is injected, and constructed from the attack type, the presenter and the view.
template <typename Strategy>
void BindEnemyAttack(Container& container, EnemyAttackType type) {
    container.BindInterfacesAsSingleTo<EnemyAttackBinding>(
        type, +[](Container& scope, EnemyAttackType served, IEnemyPresenter& presenter, EnemyView& view) {
            return EnemyAttackStrategyPtr(scope.CreateShared<Strategy>(served, presenter, view));
        });
}

/// Gives each life of a normal enemy its attack strategy. Those without an attack share one.
class EnemyAttackStrategyFactory {
public:
    EnemyAttackStrategyFactory();

    /// Throws for a type that nothing is bound to.
    EnemyAttackStrategyPtr Create(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view) const;

private:
    Container& _container = Inject();
    std::vector<EnemyAttackBinding*> _bindings = InjectAll();
    EnemyAttackStrategyPtr _default;
};

} // namespace brackwold
