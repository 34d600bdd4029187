#pragma once

#include "base/math/vec2.h"
#include "game/powerups/status_effect_dto.h"
#include "game/powerups/weapon_id.h"

namespace brackwold {

/// Leaves patches of fire on the ground. They deal no damage of their own, but lay their effect on whatever enters.
class IBurningAreaSpawner {
public:
    virtual ~IBurningAreaSpawner() = default;

    /// Where a patch burns already, that one is renewed instead.
    virtual void Spawn(Vec2 position, WeaponId weaponSource, float radius, float duration,
                       const StatusEffectDto& statusEffect, bool useFireWizardVisuals) = 0;

    /// Burns for as long as the effect lasts.
    void Spawn(Vec2 position, WeaponId weaponSource, float radius, const StatusEffectDto& statusEffect,
               bool useFireWizardVisuals) {
        Spawn(position, weaponSource, radius, statusEffect.Duration, statusEffect, useFireWizardVisuals);
    }
};

} // namespace brackwold
