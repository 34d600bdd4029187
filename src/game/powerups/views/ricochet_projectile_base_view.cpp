#include "game/powerups/views/ricochet_projectile_base_view.h"

#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/hud/camera/game_camera_view.h"

namespace brackwold {
namespace {

/// Turns one component of a velocity round if it leads further out of the range.
bool Bounce(float& position, float& velocity, float min, float max) {
    if (!(position > max && velocity > 0) && !(position < min && velocity < 0))
        return false;
    position = std::clamp(position, min, max);
    velocity = -velocity;
    return true;
}

} // namespace

void RicochetProjectileBaseView::Initialize(const ShootDto& dto) {
    _dto = dto;
    SetActive(true);
}

void RicochetProjectileBaseView::SetMovementSpeed(Vec2 velocity) {
    _directionSpeedVector = velocity;
    _tipArrow->SetRotation(SignedAngle(Vec2::Down(), velocity));
}

void RicochetProjectileBaseView::Ricochet() {
    const Rect bounds = _gameCameraView.Bounds();
    Vec2 position = Position();
    const bool atSide = Bounce(position.X, _directionSpeedVector.X, bounds.Min.X, bounds.Max.X);
    const bool atEnd = Bounce(position.Y, _directionSpeedVector.Y, bounds.Min.Y, bounds.Max.Y);
    if (atSide || atEnd)
        OnReflected(position);
}

void RicochetProjectileBaseView::OnReflected(Vec2 position) {
    UpdateDirectionToRandomEnemy();
    SetMovementSpeed(_directionSpeedVector);
    SetPosition(position);
}

void RicochetProjectileBaseView::UpdateDirectionToRandomEnemy() {
    const EnemyView* enemy = _enemyTargetProvider.GetRandomEnemy();
    const Vec2 towards = enemy ? enemy->Position() - Position() : Vec2();
    if (!towards.IsZero())
        _directionSpeedVector = towards.Normalized() * _directionSpeedVector.Length();
}

} // namespace brackwold
