/*
 * Hands out idle presenters from the front of a queue, and builds a new pair of model and
 * presenter when the queue is empty.
 */
#include "game/enemies/presenters/enemy_presenter_pool.h"

#include "game/enemies/presenters/enemy_presenter.h"

namespace brackwold {

EnemyPresenter& EnemyPresenterPool::Spawn() {
    if (_inactive.empty())
        PreSpawn(1);
    EnemyPresenter& presenter = *_inactive.front();
    _inactive.pop_front();
    return presenter;
}

void EnemyPresenterPool::PreSpawn(int count) {
    for (int made = 0; made < count; ++made) {
        IEnemyModel& model = _models.Create(_container.Lifetime());
        // The new pair joins the queue just as a returning one does.
        Despawn(_container.CreateIn<EnemyPresenter>(model, model, *this));
    }
}

} // namespace brackwold
