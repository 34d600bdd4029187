/*
 * Keeps a list of the enemies in the trigger, which the enter and exit callbacks update and the
 * queries read. The list changes before the matching event goes out, so a subscriber that asks
 * Contains finds the new state.
 */
#include "game/powerups/views/enemy_trigger_view.h"

#include "engine/physics/collider.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

void EnemyTriggerView::SetRadius(float radius) {
    GetNode().Require<CircleCollider>().SetRadius(radius);
}

bool EnemyTriggerView::Contains(const EnemyView& enemy) const {
    return std::ranges::any_of(_enemies, [&](const Handle<EnemyView>& each) { return each.Get() == &enemy; });
}

EnemyView* EnemyTriggerView::FirstAlive() const {
    const auto found = std::ranges::find_if(_enemies, IsLivingEnemy);
    return found == _enemies.end() ? nullptr : found->Get();
}

EnemyView* EnemyTriggerView::Strongest() const {
    EnemyView* strongest = nullptr;
    for (const Handle<EnemyView>& enemy : _enemies) {
        // Only greater health replaces the candidate, so of two equals the earlier arrival wins.
        if (IsLivingEnemy(enemy) && (!strongest || enemy->Model().CurrentHp() > strongest->Model().CurrentHp()))
            strongest = enemy.Get();
    }
    return strongest;
}

void EnemyTriggerView::OnTriggerEnter(Collider& other) {
    EnemyView* enemy = EnemyOf(other);
    // A second enter for a listed enemy adds nothing and publishes nothing.
    if (!enemy || Contains(*enemy))
        return;
    _enemies.emplace_back(*enemy);
    _enemyEntered.OnNext(enemy);
}

void EnemyTriggerView::OnTriggerExit(Collider& other) {
    EnemyView* enemy = EnemyOf(other);
    // This also drops handles whose enemy is gone; those publish no exit.
    std::erase_if(_enemies, [enemy](const Handle<EnemyView>& each) { return !each || each.Get() == enemy; });
    if (enemy)
        _enemyExited.OnNext(enemy);
}

} // namespace brackwold
