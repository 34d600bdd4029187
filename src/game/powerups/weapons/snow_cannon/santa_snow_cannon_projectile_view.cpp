/*
 * Spawns the explosion at the snowball's own position, not the enemy's, with the shot's damage and
 * the radius that the presenter has already scaled.
 */
#include "game/powerups/weapons/snow_cannon/santa_snow_cannon_projectile_view.h"

#include "game/enemies/i_enemy_death_explosion_presenter.h"

namespace brackwold {

void SantaSnowCannonProjectileView::OnEnemyHit(EnemyView& /*enemy*/, Collider& /*collider*/) {
    _explosions.SpawnExplosion("powerups/weapons/snow_cannon/snowball_blast", Position(), _dto.ProjectileDamage,
                               _dto.Radius, _dto.WeaponId);
}

} // namespace brackwold
