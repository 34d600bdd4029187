#pragma once

#include "game/powerups/shoot_dto.h"
#include "game/powerups/shot_aim.h"

namespace brackwold {

class Container;

/// Fills in where a shot goes: along the hero's facing, in directions, at positions or at enemies.
class IShotAimStrategy {
public:
    virtual ~IShotAimStrategy() = default;

    virtual void ApplyAimStrategy(ShootDto& shot) = 0;
};

/// A new strategy of that kind, as a weapon's tuning names it. It belongs to the scope.
IShotAimStrategy& CreateAimStrategy(Container& container, ShotAim aim);

} // namespace brackwold
