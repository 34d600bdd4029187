#pragma once

#include "game/powerups/shoot_dto.h"

namespace brackwold {

class Container;

/// Fills in where a shot goes: along the hero's facing, in directions, at positions or at enemies.
class IShotAimStrategy {
public:
    virtual ~IShotAimStrategy() = default;

    virtual void ApplyAimStrategy(ShootDto& shot) = 0;
};

/// A new strategy of the kind that the weapon uses. It belongs to the scope.
IShotAimStrategy& CreateAimStrategy(Container& container, WeaponId weaponId);

} // namespace brackwold
