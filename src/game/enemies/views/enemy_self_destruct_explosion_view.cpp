/*
 * Runs one pooled blast from its sizing to its return, hurting only at the start.
 */
#include "game/enemies/views/enemy_self_destruct_explosion_view.h"

#include "base/tasks/waits.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

Task<> EnemySelfDestructExplosionView::Play(IViewPool<EnemySelfDestructExplosionView>* pool, float damage,
                                            float radius) {
    SetLocalScale(radius);
    _blast->SetDamage(damage);
    _blast->SetActive(true);
    // The blast must stay active across a physics step, or it could touch nothing.
    co_await NextPhysicsStep();
    co_await NextFrame();
    _blast->SetActive(false);
    co_await AwaitSeconds(_duration);
    pool->Despawn(*this);
}

} // namespace brackwold
