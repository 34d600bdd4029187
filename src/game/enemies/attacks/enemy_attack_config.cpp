/*
 * Picks the projectile sprite for an enemy type: the first look that lists the type wins,
 * otherwise the default.
 */
#include "game/enemies/attacks/enemy_attack_config.h"

#include <algorithm>

namespace brackwold {

const SpriteRef& EnemyAttackConfig::GetEnemyShootProjectile(EnemyNormalType type) const {
    for (const EnemyProjectileLook& look : Projectiles) {
        if (std::ranges::count(look.Enemies, type) > 0)
            return look.Sprite;
    }
    return DefaultProjectile;
}

} // namespace brackwold
