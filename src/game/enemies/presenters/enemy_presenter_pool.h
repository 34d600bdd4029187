#pragma once

#include "base/inject/container.h"
#include "game/enemies/i_enemy_model.h"

#include <deque>

namespace brackwold {

class EnemyPresenter;

/// The idle pairs of model and presenter. It grows as needed and never shrinks.
class EnemyPresenterPool {
public:
    EnemyPresenter& Spawn();
    void Despawn(EnemyPresenter& presenter) { _inactive.push_back(&presenter); }
    void PreSpawn(int count);

private:
    Container& _container = Inject();
    IEnemyModelFactory& _models = Inject();
    /// The one that has rested longest is used first.
    std::deque<EnemyPresenter*> _inactive;
};

} // namespace brackwold
