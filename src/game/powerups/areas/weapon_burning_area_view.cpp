/*
 * One countdown drives the patch: Activate sets it, Advance lowers it and picks the direction of
 * the fade from it, and IsBurntOut reads it. The view does not age itself, so whoever activates it
 * must see that Advance is called.
 */
#include "game/powerups/areas/weapon_burning_area_view.h"

#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/pickups/i_breakable_item.h"

namespace brackwold {

void WeaponBurningAreaView::Activate(WeaponId weaponSource, float radius, float duration,
                                     const StatusEffectDto& statusEffect, bool useFireWizardVisuals) {
    _weaponSource = weaponSource;
    _statusEffect = statusEffect;
    // Replaces what was left and adds nothing: renewing a patch with 2 seconds left for 5 gives 5.
    _secondsLeft = duration;
    _defaultFire->SetActive(!useFireWizardVisuals);
    _fireWizardFire->SetActive(useFireWizardVisuals);
    _fire->SetLocalScale(radius);
    _fire->SetAlpha(0);
    _collider->SetRadius(radius);
    SetActive(true);
}

void WeaponBurningAreaView::Advance(float deltaTime) {
    constexpr float FadeSeconds = 0.2f;
    _secondsLeft -= deltaTime;
    // A frame of 0.05 seconds moves the alpha by 0.25, so a full fade takes 0.2 seconds either
    // way.
    _fire->SetAlpha(Clamp01(_fire->Alpha() + (_secondsLeft >= FadeSeconds ? deltaTime : -deltaTime) / FadeSeconds));
}

float WeaponBurningAreaView::Radius() const {
    return _collider->Radius();
}

void WeaponBurningAreaView::OnTriggerEnter(Collider& other) {
    const DamageableView* damageable = _damageables->Find(other);
    if (!damageable)
        return;
    // The hit carries 0 damage and matters for its status effect. A breakable item is tried only
    // where there is no enemy.
    if (EnemyView* enemy = damageable->GetEnemyView())
        enemy->ApplyDamage(EnemyHitDto::WeaponSecondary(_weaponSource, 0, _statusEffect));
    else if (IBreakableItem* item = damageable->GetBreakableItem())
        item->Hit();
}

} // namespace brackwold
