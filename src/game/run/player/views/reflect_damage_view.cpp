/*
 * Keeps a list of the enemies inside the trigger, filled on entering and thinned on leaving, and
 * deals one hit to each of them on request.
 */
#include "game/run/player/views/reflect_damage_view.h"

#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

void ReflectDamageView::ReflectDamage(float damage) {
    EnemyHitDto hit;
    hit.Source = DamageSourceType::PlayerReflect;
    hit.Damage = damage;
    // Walks a copy, so that a change to the list during a hit can't upset the loop; a handle whose
    // enemy is gone is skipped.
    for (const Handle<EnemyView>& enemy : std::vector(_enemyViews)) {
        if (enemy)
            enemy->ApplyDamage(hit);
    }
}

void ReflectDamageView::OnTriggerEnter(Collider& other) {
    const Handle<EnemyView> enemy = EnemyOf(other);
    // Listed once, even if several of its colliders enter, so that it takes one hit.
    if (enemy && std::ranges::find(_enemyViews, enemy) == _enemyViews.end())
        _enemyViews.push_back(enemy);
}

void ReflectDamageView::OnTriggerExit(Collider& other) {
    std::erase(_enemyViews, Handle(EnemyOf(other)));
}

} // namespace brackwold
