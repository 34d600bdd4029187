/*
 * Copies a shot's values into an enemy hit. Source isn't set here, so it keeps its default of
 * WeaponPrimary, which can roll critical hits.
 */
#include "game/enemies/enemy_hit_dto.h"

#include "game/powerups/shoot_dto.h"

namespace brackwold {

EnemyHitDto EnemyHitDto::FromShootDto(const ShootDto& shot) {
    return {.WeaponId = shot.WeaponId,
            .Damage = shot.ProjectileDamage,
            .StatusEffectDtos = shot.StatusEffects,
            .CriticalHitChance = shot.CriticalHitChance,
            .PushbackVector = shot.PushbackVector};
}

} // namespace brackwold
