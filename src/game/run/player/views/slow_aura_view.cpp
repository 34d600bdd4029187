/*
 * Prepares one slowing hit in Setup and deals it again and again to the living enemies inside,
 * before the last slow has run out.
 */
#include "game/run/player/views/slow_aura_view.h"

#include "engine/physics/collider.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

void SlowAuraView::Setup(float size, float factor, DamageSourceType damageSourceType, WeaponId weaponId) {
    _collider->SetRadius(size);
    _grpScale->SetLocalScale(size);
    _dto.Source = damageSourceType;
    _dto.WeaponId = weaponId;
    _dto.StatusEffectDtos = StatusEffectDto::Slow(_duration, factor);
}

void SlowAuraView::LateUpdate() {
    _enemies.Advance(DeltaTime(), _duration / 2, [this](const Contact& contact) {
        if (IsAlive(contact))
            contact.Other->ApplyDamage(_dto);
        // True restarts the contact's interval, also when it wasn't alive and took no hit. With
        // the default duration of 1 second, turns are at least 0.5 seconds apart.
        return true;
    });
}

} // namespace brackwold
