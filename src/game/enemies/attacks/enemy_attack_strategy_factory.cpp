/*
 * Finds the binding for an enemy's attack type and has it construct a new strategy for that
 * presenter and view. Types without an attack of their own all get one shared strategy, which can
 * be shared because it holds no state and never lets an attack start.
 */
#include "game/enemies/attacks/enemy_attack_strategy_factory.h"

namespace brackwold {

namespace {

class EnemyDefaultAttackStrategy final : public IEnemyAttackStrategy {
public:
    bool CanPerformAttack() const override { return false; }
    void EnterState() override {}
    void Cancel(EnemyStateType) override {}
};

} // namespace

EnemyAttackStrategyFactory::EnemyAttackStrategyFactory() : _default(std::make_shared<EnemyDefaultAttackStrategy>()) {}

EnemyAttackStrategyPtr EnemyAttackStrategyFactory::Create(EnemyAttackType type, IEnemyPresenter& presenter,
                                                          EnemyView& view) const {
    // The presenter itself sees to self-destruction.
    if (type == EnemyAttackType::Default || type == EnemyAttackType::SelfDestruct)
        return _default;
    // The first match wins, so a second binding for the same type would not be reached.
    for (const EnemyAttackBinding* binding : _bindings) {
        if (binding->Type == type)
            return binding->Make(_container, type, presenter, view);
    }
    throw std::out_of_range(fmt::format("No strategy for the attack type {}", type));
}

} // namespace brackwold
