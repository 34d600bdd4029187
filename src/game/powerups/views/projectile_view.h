#pragma once

#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class Body;

/// A weapon view that flies straight until its time is up. Its node needs a `Body`, and it stands still until it is
/// given a velocity.
class ProjectileView : public WeaponView {
public:
    COMPONENT(ProjectileView);

    void Initialize(const ShootDto& dto) override;
    /// Units a second.
    virtual void SetMovementSpeed(Vec2 velocity) { _directionSpeedVector = velocity; }
    void SetDirection(float degrees) { SetRotation(degrees); }
    /// The rotation at which a sprite that is drawn pointing up faces the way the view flies.
    float AngleFromDirection() const { return _directionSpeedVector.Angle() - 90; }
    Body& Rigidbody() const;

protected:
    /// Seconds of flight for a shot without a duration.
    virtual float MaxLifeTime() const { return 3; }
    /// Moves the view. Once its time is up, every step calls OnMaxPenetrationReached.
    void FixedUpdate() override;

    float _lifeTime = 0;
    Vec2 _directionSpeedVector;

private:
    mutable Body* _rigidbody = nullptr;
};

extern template const ComponentType& ComponentTypeOf<ProjectileView>();

} // namespace brackwold
