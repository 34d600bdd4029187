/*
 * Flies a pooled bullet that glances from enemy to enemy. Shoot dresses it and notes its starting
 * damage, and each hit may then blast, pick the next enemy and weaken the bullet. The damage left
 * is kept in _dto, so Shoot must run after the shot's data is in place.
 */
#include "game/powerups/weapons/dual_pistols/dual_pistols_projectile_view.h"

#include "base/random/i_random.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/dual_pistols/gunslinger_settings.h"
#include "game/run/player/views/enemy_contacts.h"

namespace brackwold {

void DualPistolsProjectileView::Shoot(Vec2 direction, bool isFast, bool isEvolution) {
    _isEvolution = isEvolution;
    // Taken anew for each shot, as the hits lower the damage in _dto and the floor in OnEnemyHit
    // is a share of the full one.
    _originalDamage = _dto.ProjectileDamage;
    // Exactly one look is on. Fast wins over evolved, yet a fast evolved bullet can still explode.
    _fastLook->SetActive(isFast);
    _defaultLook->SetActive(!isFast && !isEvolution);
    _evolvedLook->SetActive(!isFast && isEvolution);
    SetMovementSpeed(direction * _dto.Speed);
}

void DualPistolsProjectileView::OnEnemyHit(EnemyView& enemy, Collider& /*collider*/) {
    if (_isEvolution && _random.Proc(_settings.ExplodeChance)) {
        const float damage = _dto.ProjectileDamage * _settings.ExplodeDamageMultiplier;
        _explosions.SpawnExplosion("powerups/weapons/dual_pistols/evolution_blast", Position(), damage, 1,
                                   _dto.WeaponId);
    }
    // Such a hit may have exploded above, but neither turns the bullet again nor costs it damage.
    if (IsAboutToGlance())
        return;
    GlanceOff(enemy, TryGetNearbyEnemy(enemy));
    // With 100 damage, a multiplier of 0.8 and a minimum of 0.5, it goes 80, 64, 51.2 and then
    // stays at 50.
    _dto.ProjectileDamage = std::max(_dto.ProjectileDamage * _settings.ShotDamageMultiplier,
                                     _originalDamage * _settings.MinShotDamageMultiplier);
}

// Measures from the bullet, not from the enemy hit, which is left out. Null when nobody else is in
// reach.
const EnemyView* DualPistolsProjectileView::TryGetNearbyEnemy(const EnemyView& hit) const {
    const auto distanceTo = [this](const EnemyView* enemy) { return DistanceSquared(enemy->Position(), Position()); };
    const EnemyView* nearest = nullptr;
    for (const Collider* collider :
         _physics.OverlapCircle(Position(), _settings.ProximityRadius, {LayerHash::EnemyDamageable})) {
        const EnemyView* enemy = EnemyOf(*collider);
        if (enemy && enemy != &hit && EnemyAliveVisibleFilter(*enemy) &&
            (!nearest || distanceTo(enemy) < distanceTo(nearest)))
            nearest = enemy;
    }
    return nearest;
}

} // namespace brackwold
