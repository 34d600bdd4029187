/*
 * Moves the view by its velocity each fixed step and adds up the flight time until the limit is
 * passed.
 */
#include "game/powerups/views/projectile_view.h"

#include "engine/physics/body.h"

namespace brackwold {

template const ComponentType& ComponentTypeOf<ProjectileView>();

void ProjectileView::Initialize(const ShootDto& dto) {
    _lifeTime = 0;
    // A velocity set before Initialize is lost here, so SetMovementSpeed must come after it.
    _directionSpeedVector = {};
    WeaponView::Initialize(dto);
}

Body& ProjectileView::Rigidbody() const {
    if (!_rigidbody)
        _rigidbody = &GetNode().Require<Body>();
    return *_rigidbody;
}

void ProjectileView::FixedUpdate() {
    Rigidbody().MoveBy(_directionSpeedVector * DeltaTime());
    _lifeTime += DeltaTime();
    if (_lifeTime > (_dto.Duration != 0 ? _dto.Duration : MaxLifeTime()))
        OnMaxPenetrationReached();
}

} // namespace brackwold
