#pragma once

#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class ParticleEmitter;

/// A meteor that falls onto its node, and hits what is under it for a moment. It is scaled by its shot's radius.
class FireStaffMeteorView final : public WeaponView {
public:
    COMPONENT(FireStaffMeteorView, _projectileTransform, _shadow, _impactFx, _hitCollider, _shootDuration);

    Task<> Shoot();

private:
    Node* _projectileTransform = nullptr;
    /// Grows as the meteor comes nearer.
    Node* _shadow = nullptr;
    ParticleEmitter* _impactFx = nullptr;
    Node* _hitCollider = nullptr;
    /// Seconds of the fall.
    float _shootDuration = 0;
};

} // namespace brackwold
