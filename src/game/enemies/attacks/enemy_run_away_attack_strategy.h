#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/enemies/attacks/i_enemy_attack_strategy.h"
#include "game/enemies/enemy_attack_type.h"

namespace brackwold {

class EnemyView;
class IEnemyPresenter;
class IRandom;
class IPlayerHero;
struct EnemyAttackConfig;
struct LootGoblinConfig;

/// The enemy starts at the sight of the hero and flees, spilling gold. Out of sight it waits a while, then is gone.
class EnemyRunAwayAttackStrategy final : public IEnemyAttackStrategy, public TaskOwner {
public:
    EnemyRunAwayAttackStrategy(EnemyAttackType, IEnemyPresenter& presenter, EnemyView& view)
        : _presenter(presenter), _view(view) {}

    bool CanPerformAttack() const override;
    void EnterState() override { RunAway().Forget(); }
    void Cancel(EnemyStateType newState) override;

private:
    Task<> RunAway();
    Task<> SpillGold();
    Task<> WatchOutOfSight();
    void SetStartled(bool isStartled);

    const EnemyAttackConfig& _config = Inject();
    const LootGoblinConfig& _lootGoblin = Inject();
    IPlayerHero& _hero = Inject();
    IRandom& _random = Inject();
    IEnemyPresenter& _presenter;
    EnemyView& _view;
};

} // namespace brackwold
