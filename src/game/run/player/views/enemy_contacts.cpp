/*
 * Finds the enemy behind a collider and records which enemies are inside a trigger, along with the
 * activation each one was in on entry.
 */
#include "game/run/player/views/enemy_contacts.h"

#include "engine/physics/collider.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

EnemyView* EnemyOf(const Collider& collider) {
    const DamageableView* damageable = collider.GetNode().Get<DamageableView>();
    return damageable ? damageable->GetEnemyView() : nullptr;
}

bool IsLivingEnemy(const Handle<EnemyView>& enemy) {
    // The handle is tested first, since the calls after it need an enemy.
    return enemy && enemy->IsActive() && !enemy->Model().IsDead();
}

void EnemyContactView::OnTriggerEnter(Collider& other) {
    if (EnemyView* enemy = EnemyOf(other))
        _enemies.Enter(*enemy, enemy->Model().ActivationId());
}

void EnemyContactView::OnTriggerExit(Collider& other) {
    if (EnemyView* enemy = EnemyOf(other))
        _enemies.Exit(*enemy);
}

bool EnemyContactView::IsAlive(const Contact& contact) {
    const IEnemyModel& model = contact.Other->Model();
    // Guards against an enemy that left and came back: a contact made in activation 7 does not
    // count for the same view in activation 8.
    return model.IsActive() && !model.IsDead() && model.ActivationId() == contact.ActivationId;
}

} // namespace brackwold
