/*
 * Works out a sweep's angle, trigger and opacity from its elapsed time alone. Initialize resets
 * that clock and poses at once, so a view reused from the pool shows nothing of its last pose.
 */
#include "game/powerups/weapons/scythe/scythe_projectile_view.h"

#include "base/math/scalar.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace brackwold {

void ScytheProjectileView::Initialize(const ShootDto& dto) {
    WeaponView::Initialize(dto);
    _elapsedTime = 0;
    SetLocalScale(dto.Radius);
    Pose();
}

void ScytheProjectileView::SetLook(bool isUltimateActive, float wakeSize) {
    _wake->SetColor(isUltimateActive ? _ultimateColor : _defaultColor);
    _wake->SetLocalScale(wakeSize);
}

// On the physics step, so that a slow display does not let the blade jump over anybody.
void ScytheProjectileView::FixedUpdate() {
    _elapsedTime += DeltaTime();
    if (_elapsedTime < _attackDuration)
        Pose();
    else
        Despawn();
}

void ScytheProjectileView::Pose() {
    SetRotation(-(_initialAngle + 360 * _elapsedTime / _rotationTime));
    _collider->SetActive(_elapsedTime < _rotationTime);
    // With a turn of 0.35 seconds in a whole of 0.45, the share stays clamped at 1 during the turn
    // and is 0.5 at 0.4 seconds.
    _look->SetAlpha(Clamp01((_attackDuration - _elapsedTime) / (_attackDuration - _rotationTime)));
}

} // namespace brackwold
