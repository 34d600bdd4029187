#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/enemies/attacks/i_enemy_attack_strategy.h"

#include <functional>

namespace brackwold {

class EnemyView;
class IEnemyPresenter;
class IPlayerHero;
struct EnemyAttackConfig;

/// An attack that starts when the hero is near and a cooldown has passed. A subclass writes it as one coroutine, which
/// is destroyed where it waits when the attack is cancelled; the enemy chases again when it returns.
class EnemyCooldownAttackStrategy : public IEnemyAttackStrategy, public TaskOwner {
public:
    bool CanPerformAttack() const final;
    void EnterState() final { Run().Forget(); }
    void Cancel(EnemyStateType newState) final;
    void LateTick() override;

protected:
    /// The first attack needs no cooldown.
    EnemyCooldownAttackStrategy(IEnemyPresenter& presenter, EnemyView& view, float radius, float cooldown)
        : _presenter(presenter), _view(view), _radiusSqr(radius * radius), _cooldown(cooldown) {}

    virtual Task<> Attack() = 0;
    /// Undoes what the attack did to the enemy, however far it got.
    virtual void Restore() = 0;

    /// Calls the function once a frame with the share of the time that has passed, and last with 1. The time stands
    /// still while the enemy is frozen or stunned.
    Task<> Animate(float seconds, std::function<void(float)> show);
    /// For constructors, which need their tuning before their fields are injected.
    static const EnemyAttackConfig& AttackConfig();

    IPlayerHero& _hero = Inject();
    IEnemyPresenter& _presenter;
    EnemyView& _view;

private:
    Task<> Run();

    float _radiusSqr;
    float _cooldown;
    float _cooldownLeft = 0;
    bool _isActive = false;
};

} // namespace brackwold
