#pragma once

#include "game/powerups/views/weapon_view.h"

namespace brackwold {

/// A scythe on the hero that grows out, spins clockwise and shrinks away, after which it is inactive. Each spin goes on
/// from the angle at which the last one ended.
class ScytheEvolutionView final : public WeaponView {
public:
    COMPONENT(ScytheEvolutionView, _rotationSpeed, _extendRotation, _revolutions);

    /// A spin that is under way only takes the new shot.
    void Spin(const ShootDto& shot);

private:
    void Update() override;
    float RotationLeft() const;
    void Resize();

    /// Degrees a second, which a shot's speed above 1 multiplies.
    float _rotationSpeed = 360;
    /// Degrees over which it grows, and again over which it shrinks.
    float _extendRotation = 90;
    int _revolutions = 1;
    float _rotationSoFar = 0;
};

} // namespace brackwold
