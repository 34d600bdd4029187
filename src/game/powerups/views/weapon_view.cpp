/*
 * Turns trigger contacts into damage. A collider is looked up as a damageable, the hit is dealt
 * according to its kind, and the penetration is counted last, which may end the shot through
 * OnMaxPenetrationReached. The view works on its own copy of the shot, which Initialize replaces
 * along with resetting the count.
 */
#include "game/powerups/views/weapon_view.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/pickups/i_breakable_item.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

template const ComponentType& ComponentTypeOf<WeaponView>();

void WeaponView::Initialize(const ShootDto& dto) {
    _penetrationCount = 0;
    _dto = dto;
}

void WeaponView::Despawn() {
    // The callback is emptied before it runs, so a repeated or nested Despawn does nothing. The
    // next use needs SetViewPool again.
    if (const auto returnToPool = std::exchange(_returnToPool, nullptr))
        returnToPool();
}

void WeaponView::OnTriggerEnter(Collider& other) {
    if (DamageableView* damageable = HitAnDamageable(other))
        HitDamageable(*damageable);
}

DamageableView* WeaponView::HitAnDamageable(Collider& collider) const {
    return _damageableSpawner->Find(collider);
}

void WeaponView::HitDamageable(DamageableView& damageable) {
    switch (damageable.GetDamageableType()) {
    // Only enemies are pushed back and reported to OnEnemyHit; the other kinds just take the hit.
    case DamageableType::Enemy: {
        EnemyView& enemy = *damageable.GetEnemyView();
        PushBackAndDamage(enemy);
        OnEnemyHit(enemy, enemy.MainCollider());
        break;
    }
    case DamageableType::BreakableItem: damageable.GetBreakableItem()->Hit(); break;
    case DamageableType::CustomDamageable: damageable.GetCustomDamageableView()->ApplyDamage(_dto); break;
    }
    IncrementPenetrationCount();
}

void WeaponView::PushBackAndDamage(EnemyView& enemy) {
    // The push depends on where this enemy stands, so it is worked out afresh before each damage
    // call.
    _dto.PushbackVector = GetPushBackVector(enemy);
    enemy.ApplyDamage(_dto);
}

void WeaponView::IncrementPenetrationCount() {
    // With a maximum of 2, the second hit calls OnMaxPenetrationReached and a third returns here.
    // A maximum of 0 returns at once, so the call is never made.
    if (_penetrationCount >= _dto.MaxPenetration)
        return;
    ++_penetrationCount;
    if (_penetrationCount == _dto.MaxPenetration)
        OnMaxPenetrationReached();
}

Vec2 WeaponView::GetPushBackVector(const EnemyView& enemy) const {
    if (_dto.PushBackForce <= 0)
        return {};
    const PushbackType type = GetPushbackType();
    const Vec2 origin =
        type == PushbackType::PushAwayFromPlayer ? _playerHeroView->CharacterPivot().Position() : Position();
    // Normalized first, so the push has the strength of the force however far away the enemy is.
    const Vec2 away = (enemy.Rigidbody().Position() - origin).Normalized() * _dto.PushBackForce;
    return type == PushbackType::PullIntoProjectile ? -away : away;
}

} // namespace brackwold
