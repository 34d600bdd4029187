#pragma once

#include "base/collections/shared_list.h"
#include "base/lifetime/handle.h"
#include "base/math/vec2.h"
#include "game/powerups/status_effect_dto.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

class EnemyView;

/// One shot of one weapon: its stats at that moment, and its aim. Copies are cheap and independent. A stat that the
/// weapon lacks is 0, and only the aim fields of the weapon's own strategy are filled.
struct ShootDto {
    brackwold::WeaponId WeaponId{};
    /// Of one hit of one projectile.
    float ProjectileDamage = 0;
    int ProjectileAmount = 0;
    bool ProjectileAmountWasDoubled = false;
    /// The velocity of a shot along the hero's facing.
    Vec2 ProjectileMovement;
    /// For each projectile a velocity, a unit direction or a position, depending on the strategy.
    SharedList<Vec2> ProjectileTargetsDirection;
    /// The hero's facing in degrees: 0 is up, and it grows anticlockwise.
    int ProjectileAngle = 0;
    /// Entries may repeat, and there may be fewer than projectiles.
    SharedList<Handle<EnemyView>> EnemyTargets;
    float Radius = 0;
    float WeaponCooldown = 0;
    float Duration = 0;
    float Speed = 0;
    /// Hits until a projectile ends; 0 or less means no limit.
    int MaxPenetration = 0;
    float PushBackForce = 0;
    /// Set by the view for each hit.
    Vec2 PushbackVector;
    StatusEffectDtoList StatusEffects;
    float CriticalHitChance = 0;
};

} // namespace brackwold
