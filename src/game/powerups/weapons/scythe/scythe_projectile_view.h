#pragma once

#include "base/math/color.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class SortingGroup;
class SpriteRenderer;

/// One pooled sweep: a blade along its X axis that turns once clockwise, and then fades without hitting.
class ScytheProjectileView final : public WeaponView {
public:
    COMPONENT(ScytheProjectileView, _collider, _look, _wake, _initialAngle, _rotationTime, _attackDuration,
              _defaultColor, _ultimateColor);

    void Initialize(const ShootDto& dto) override;
    /// The wake's size is a share of the blade's reach, so that the sweeps of a volley can be told apart.
    void SetLook(bool isUltimateActive, float wakeSize);

private:
    void FixedUpdate() override;
    void Pose();

    Node* _collider = nullptr;
    SortingGroup* _look = nullptr;
    SpriteRenderer* _wake = nullptr;
    /// Degrees clockwise from the right.
    float _initialAngle = 0;
    /// Seconds for the turn, and for the turn together with the fading.
    float _rotationTime = 0.35f;
    float _attackDuration = 0.45f;
    Color _defaultColor;
    Color _ultimateColor;
    float _elapsedTime = 0;
};

} // namespace brackwold
