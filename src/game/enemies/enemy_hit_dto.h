#pragma once

#include "base/math/vec2.h"
#include "game/enemies/damage_source_type.h"
#include "game/powerups/status_effect_dto.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

struct ShootDto;

/// One blow to an enemy, before its bonuses: `enemy.Hit({.Source = DamageSourceType::Shockwave, .Damage = 1});`
struct EnemyHitDto {
    DamageSourceType Source = DamageSourceType::WeaponPrimary;
    brackwold::WeaponId WeaponId{};
    float Damage = 0;
    StatusEffectDtoList StatusEffectDtos;
    float CriticalHitChance = 0;
    Vec2 PushbackVector;

    static EnemyHitDto FromShootDto(const ShootDto& shot);

    static EnemyHitDto WeaponSecondary(brackwold::WeaponId weapon, float damage,
                                       const StatusEffectDtoList& effects = {}, float criticalHitChance = 0,
                                       Vec2 pushback = {}) {
        return {DamageSourceType::WeaponSecondary, weapon, damage, effects, criticalHitChance, pushback};
    }

    bool IsWeaponPrimary(brackwold::WeaponId weapon) const {
        return Source == DamageSourceType::WeaponPrimary && WeaponId == weapon;
    }
};

/// One kind of status effect on one enemy. All of it is zero while it is not active.
struct EnemyStatusEffect {
    bool IsActive = false;
    float SecondsRemaining = 0;
    float TimeToNextTick = 0;
    /// Of one tick.
    float Damage = 0;

    /// What applied it most recently.
    DamageSourceType LastSource = DamageSourceType::WeaponPrimary;
    WeaponId LastWeaponId{};
    StatusEffectDto LastEffect;
};

} // namespace brackwold
