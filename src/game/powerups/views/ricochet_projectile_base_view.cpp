/*
 * Checks the view against the camera's bounds late in each frame. A bounce turns the velocity at
 * the edge, then aims it at a random enemy without changing the speed.
 */
#include "game/powerups/views/ricochet_projectile_base_view.h"

#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/views/edge_bounce.h"
#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {
void RicochetProjectileBaseView::Initialize(const ShootDto& dto) {
    // The base's Initialize is not called, since it would zero the velocity and stop the flight.
    _dto = dto;
    SetActive(true);
}

void RicochetProjectileBaseView::SetMovementSpeed(Vec2 velocity) {
    _directionSpeedVector = velocity;
    _tipArrow->SetRotation(SignedAngle(Vec2::Down(), velocity));
}

void RicochetProjectileBaseView::Ricochet() {
    Vec2 position = Position();
    if (BounceOffEdges(_gameCameraView.Bounds(), position, _directionSpeedVector))
        OnReflected(position);
}

void RicochetProjectileBaseView::OnReflected(Vec2 position) {
    UpdateDirectionToRandomEnemy();
    // Goes through the setter so that the arrow turns to the new velocity too.
    SetMovementSpeed(_directionSpeedVector);
    SetPosition(position);
}

void RicochetProjectileBaseView::UpdateDirectionToRandomEnemy() {
    const EnemyView* enemy = _enemyTargetProvider.GetRandomEnemy();
    const Vec2 towards = enemy ? enemy->Position() - Position() : Vec2();
    // Without an enemy, or with one at this very point, there is no direction to take, and the
    // plain reflection stands.
    if (!towards.IsZero())
        _directionSpeedVector = towards.Normalized() * _directionSpeedVector.Length();
}

} // namespace brackwold
