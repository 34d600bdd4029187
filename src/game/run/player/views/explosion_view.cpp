/*
 * Plays the effect and opens a collider for a moment, so that enemies in range are damaged and
 * breakable items are hit. Outside that moment the collider is off.
 */
#include "game/run/player/views/explosion_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/pickups/i_breakable_item.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

void ExplosionView::Awake() {
    _collider->SetEnabled(false);
}

Task<> ExplosionView::PlayInternal() {
    _fx->Play();
    _collider->SetEnabled(true);
    // The collider has to stay on through a physics step, as that is when triggers are reported;
    // switched off at once it would hit nothing.
    co_await NextPhysicsStep();
    co_await NextFrame();
    _collider->SetEnabled(false);
}

void ExplosionView::OnTriggerEnter(Collider& other) {
    if (EnemyView* enemy = EnemyOf(other)) {
        // The enemy works out the real damage from the source.
        EnemyHitDto hit;
        hit.Source = DamageSourceType::PlayerExplosion;
        hit.Damage = 1;
        enemy->ApplyDamage(hit);
    } else if (const DamageableView* damageable = other.GetNode().Get<DamageableView>()) {
        if (IBreakableItem* item = damageable->GetBreakableItem())
            item->Hit();
    }
}

} // namespace brackwold
