/*
 * Sets the velocity anew on each `Fly` from the node's facing and an eased speed, after any
 * bounce, before the base class moves the bolt.
 */
#include "game/powerups/weapons/arcane_wand/arcane_wand_projectile_view.h"

#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {

void ArcaneWandProjectileView::Fly() {
    if (_bounces)
        BounceWithin(_gameCameraView.Bounds());
    const float speed = EasedValue(0.0f, _dto.Speed, _lifeTime / _accelerationTime, _accelerationEase);
    _directionSpeedVector = GetNode().Right() * speed;
    SweptProjectileView::Fly();
}

} // namespace brackwold
