/*
 * Turns a shot back at the edges of a rectangle. Position and velocity are worked on as copies and
 * written back only after a bounce, so a step that meets no edge changes nothing and makes no
 * sound.
 */
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

#include "engine/physics/body.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/views/edge_bounce.h"

namespace brackwold {

void PooledProjectileView::BounceWithin(const Rect& bounds) {
    Vec2 position = Rigidbody().Position();
    Vec2 velocity = _directionSpeedVector;
    if (!BounceOffEdges(bounds, position, velocity))
        return;
    SetPosition(position);
    SetMovementSpeed(velocity);
    _audioService.PlaySfx(SfxClipType::ArrowHit);
}

} // namespace brackwold
