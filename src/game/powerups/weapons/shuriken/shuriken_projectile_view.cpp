/*
 * Sets the velocity anew each frame from the eased age, then lets the base class move the
 * shuriken.
 */
#include "game/powerups/weapons/shuriken/shuriken_projectile_view.h"

#include "game/enemies/views/damageable_view.h"

namespace brackwold {

void ShurikenProjectileView::Throw(Vec2 direction, std::function<void(Vec2)> onHit) {
    _direction = direction;
    _onHit = std::move(onHit);
}

void ShurikenProjectileView::Fly() {
    // With the default values, the speed at 0.125 s is 75% of full, and from 0.25 s it stays full.
    _directionSpeedVector = _direction * _dto.Speed * Eased(_accelerationEase, Clamp01(_lifeTime / _accelerationTime));
    SweptProjectileView::Fly();
}

void ShurikenProjectileView::Strike(DamageableView& damageable) {
    if (_onHit)
        _onHit(damageable.Position());
    HitDamageable(damageable);
}

} // namespace brackwold
