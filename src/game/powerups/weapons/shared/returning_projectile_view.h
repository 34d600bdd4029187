#pragma once

#include "base/tasks/task.h"
#include "base/tween/ease.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// How a returning projectile flies.
struct ReturningFlight {
    /// Divided by the shot's speed, the seconds that each leg takes.
    float BaseSpeed = 1;
    /// The radius of the arcs out and back; its sign picks their side.
    float ArcSize = 0;
    Ease EaseStart = Ease::OutSine;
    Ease EaseReturn = Ease::InSine;
    /// Degrees for which it circles between the two, anticlockwise.
    float SweepAngle = 0;
    RECORD(ReturningFlight, BaseSpeed, ArcSize, EaseStart, EaseReturn, SweepAngle);

    float LegSeconds(const ShootDto& shot) const { return BaseSpeed / shot.Speed; }
};

/// Flies out on an arc as far as its shot's radius, and back to wherever the hero has gone.
class ReturningProjectileView final : public WeaponView {
public:
    COMPONENT(ReturningProjectileView, _pushbackType);

    Task<> AnimateShoot(Vec2 direction, ReturningFlight flight);

private:
    PushbackType GetPushbackType() const override { return _pushbackType; }
    void OnMaxPenetrationReached() override { Despawn(); }

    PushbackType _pushbackType = PushbackType::PushAwayFromProjectile;
};

} // namespace brackwold
