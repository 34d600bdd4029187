/*
 * Keeps a list of the targets met, each with its own timer. The trigger events add targets and
 * mark them as inside or outside, while LateUpdate runs the timers, strikes those that are due and
 * drops those no longer needed.
 */
#include "game/powerups/weapons/shared/damage_aura_view.h"

#include "engine/physics/collider.h"

namespace brackwold {

void DamageAuraView::Initialize(const ShootDto& dto, float hitInterval) {
    WeaponView::Initialize(dto);
    _hitInterval = hitInterval;
    _scaleTransform->SetLocalScale(dto.Radius);
    SetActive(true);
}

DamageAuraView::Target* DamageAuraView::Find(const Collider& collider) {
    const auto found = std::ranges::find(_targets, &collider, [](const Target& each) { return each.Hitbox.Get(); });
    return found == _targets.end() ? nullptr : &*found;
}

void DamageAuraView::OnTriggerEnter(Collider& other) {
    if (Target* known = Find(other))
        known->IsInside = true;
    else if (HitAnDamageable(other))
        _targets.push_back({.Hitbox = other, .SecondsSinceHit = _dto.WeaponCooldown});
}

void DamageAuraView::OnTriggerExit(Collider& other) {
    if (Target* known = Find(other))
        known->IsInside = false;
}

void DamageAuraView::LateUpdate() {
    if (DeltaTime() <= 0)
        return;
    // By position, as a hit may switch the aura off and so empty the list.
    for (std::size_t index = 0; index < _targets.size(); ++index) {
        Target& target = _targets[index];
        target.SecondsSinceHit += DeltaTime();
        if (!target.Hitbox || !target.IsInside || target.SecondsSinceHit < _hitInterval)
            continue;
        // Reset before the strike, which may empty the list and leave this reference without its
        // target.
        target.SecondsSinceHit = 0;
        if (DamageableView* damageable = HitAnDamageable(*target.Hitbox))
            Strike(*damageable);
    }
    // A target that has left is kept until its interval is over, so that coming back sooner finds
    // the old timer and not a fresh one.
    std::erase_if(_targets, [this](const Target& target) {
        return !target.Hitbox || (!target.IsInside && target.SecondsSinceHit >= _hitInterval);
    });
}

} // namespace brackwold
