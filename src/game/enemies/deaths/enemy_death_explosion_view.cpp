/*
 * Runs one pooled blast from activation to its return to the pool, while trigger contacts deliver
 * its damage. Play stores the damage and weapon that OnTriggerEnter reads, so both must be set
 * before the blast node is switched on.
 */
#include "game/enemies/deaths/enemy_death_explosion_view.h"

#include "base/tasks/waits.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/pickups/i_breakable_item.h"

namespace brackwold {

Task<> EnemyDeathExplosionView::Play(IViewPool<EnemyDeathExplosionView>* pool, float damage, WeaponId source,
                                     float sizeScale) {
    _damage = damage;
    _weaponSource = source;
    SetLocalScale(sizeScale);
    _blast->SetActive(true);
    SetActive(true);
    // The blast node has to stay active through a physics step, or no contacts would be reported.
    co_await NextPhysicsStep();
    co_await NextFrame();
    _blast->SetActive(false);
    // The hitting part is already off; the rest of the view stays for its duration.
    co_await AwaitSeconds(_duration);
    pool->Despawn(*this);
}

void EnemyDeathExplosionView::OnTriggerEnter(Collider& other) {
    const DamageableView* damageable = _damageables.Find(other);
    if (!damageable)
        return;
    if (EnemyView* enemy = damageable->GetEnemyView())
        enemy->ApplyDamage(EnemyHitDto::WeaponSecondary(_weaponSource, _damage));
    else if (IBreakableItem* item = damageable->GetBreakableItem())
        item->Hit();
}

} // namespace brackwold
