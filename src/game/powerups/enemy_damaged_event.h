#pragma once

#include "base/math/vec2.h"
#include "game/enemies/damage_source_type.h"
#include "game/enemies/enemy_id.h"
#include "game/powerups/damage_type.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// An enemy lost hit points, to a hit or to a tick of a status effect.
struct EnemyDamagedEvent {
    DamageSourceType Source{};
    brackwold::WeaponId WeaponId{};
    brackwold::DamageType DamageType{};
    float Damage = 0;
    /// At most what the enemy had left.
    float ActualDamageDealt = 0;
    bool IsInstantKill = false;
    float CriticalHitMultiplier = 1;
    Vec2 PushbackVector;
    EnemyId Enemy{};

    bool IsCriticalHit() const { return CriticalHitMultiplier > 1; }
    bool IsWeaponDamage() const {
        return Source == DamageSourceType::WeaponPrimary || Source == DamageSourceType::WeaponSecondary;
    }
};

} // namespace brackwold
