/*
 * The degrees turned so far drive the whole spin: they set the scythe's size and decide when it
 * goes inactive. The count returns to zero only when a spin starts from rest.
 */
#include "game/powerups/weapons/scythe/scythe_evolution_view.h"

namespace brackwold {

namespace {

/// Of its full size. A trigger cannot be a point.
constexpr float SmallestShare = 0.01f;

} // namespace

void ScytheEvolutionView::Spin(const ShootDto& shot) {
    Initialize(shot);
    if (!IsActive())
        _rotationSoFar = 0;
    Resize();
    SetActive(true);
}

void ScytheEvolutionView::Update() {
    const float step = _rotationSpeed * DeltaTime() * std::max(1.0f, _dto.Speed);
    _rotationSoFar += step;
    SetRotation(std::fmod(GetNode().LocalRotation() - step, 360.0f));
    Resize();
    if (RotationLeft() <= 0)
        SetActive(false);
}

float ScytheEvolutionView::RotationLeft() const {
    return 2 * _extendRotation + 360 * static_cast<float>(_revolutions) - _rotationSoFar;
}

void ScytheEvolutionView::Resize() {
    // With 90 degrees to grow over and one revolution the whole spin is 540: 45 turned gives half
    // size, 270 full size and 495 half size again.
    const float share = std::min(_rotationSoFar, RotationLeft()) / _extendRotation;
    SetLocalScale((_dto.Radius + 1) * std::clamp(share, SmallestShare, 1.0f));
}

} // namespace brackwold
