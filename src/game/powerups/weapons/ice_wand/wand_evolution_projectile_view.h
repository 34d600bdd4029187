#pragma once

#include "base/tasks/task.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"

namespace brackwold {

class ParticleEmitter;

/// A bolt that stops where it ends, and bursts there with the same shot.
class WandEvolutionProjectileView final : public PooledProjectileView {
public:
    COMPONENT(WandEvolutionProjectileView, _projectile, _explosion, _explosionFx);

    void Initialize(const ShootDto& dto) override;

private:
    void OnMaxPenetrationReached() override;
    Task<> AnimateExplosion();

    /// The look and the trigger of the flight.
    Node* _projectile = nullptr;
    WeaponView* _explosion = nullptr;
    ParticleEmitter* _explosionFx = nullptr;
};

} // namespace brackwold
