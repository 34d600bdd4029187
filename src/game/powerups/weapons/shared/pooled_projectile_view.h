#pragma once

#include "base/math/rect.h"
#include "game/powerups/views/projectile_view.h"

namespace brackwold {

/// The plain shot: it flies straight, and returns to its pool when its time or its penetration is used up. It is drawn
/// pointing right, and turns the way it flies.
class PooledProjectileView : public ProjectileView {
public:
    COMPONENT(PooledProjectileView);

    void SetMovementSpeed(Vec2 velocity) override {
        ProjectileView::SetMovementSpeed(velocity);
        SetDirection(velocity.Angle());
    }
    /// At the speed of its shot.
    void FlyTowards(Vec2 target) { SetMovementSpeed((target - Position()).Normalized() * _dto.Speed); }

protected:
    void OnMaxPenetrationReached() override { Despawn(); }
    /// Turns round, audibly, at any edge that it is crossing outwards.
    void BounceWithin(const Rect& bounds);
};

} // namespace brackwold
