#include "game/powerups/weapons/arcane_wand/arcane_wand_projectile_view.h"

#include "engine/physics/body.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/views/edge_bounce.h"
#include "game/run/hud/camera/game_camera_view.h"

namespace brackwold {

void ArcaneWandProjectileView::Fly() {
    if (_bounces)
        Bounce();
    const float speed = EasedValue(0.0f, _dto.Speed, _lifeTime / _accelerationTime, _accelerationEase);
    _directionSpeedVector = GetNode().Right() * speed;
    SweptProjectileView::Fly();
}

void ArcaneWandProjectileView::Bounce() {
    Vec2 position = Rigidbody().Position();
    Vec2 velocity = _directionSpeedVector;
    if (!BounceOffEdges(_gameCameraView.Bounds(), position, velocity))
        return;
    SetPosition(position);
    SetMovementSpeed(velocity);
    _audioService.PlaySfx(SfxClipType::ArrowHit);
}

} // namespace brackwold
