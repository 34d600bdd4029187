#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class IBurningAreaSpawner;
class ParticleEmitter;

/// The explosion of a bomb or a mine. It is inactive until it goes off, and drawn at a radius of 1.
class BlastView final : public WeaponView {
public:
    COMPONENT(BlastView, _collider, _fx, _hitSeconds);

    /// Hits everything within the radius once, and completes when it has stopped hitting.
    Task<> Explode(ShootDto shot, float radius);
    /// Sets the ground alight as far as the shot's own radius, if the shot burns.
    void TrySpawnBurningArea(WeaponId source);
    /// Completes when the smoke has cleared.
    Task<> Settle();

private:
    IBurningAreaSpawner& _burningAreaSpawner = Inject();
    Node* _collider = nullptr;
    ParticleEmitter* _fx = nullptr;
    float _hitSeconds = 0.1f;
};

} // namespace brackwold
