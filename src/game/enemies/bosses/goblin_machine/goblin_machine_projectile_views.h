#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class IAudioService;
class PlayerEnvironmentEffectView;

/// A bullet, which flies the way that it is turned until it hits the hero or is far outside any room.
class GoblinMachineGatlingProjectileView final : public Component {
public:
    COMPONENT(GoblinMachineGatlingProjectileView, _effectView, _range);

    /// Completes when it is spent, and is hidden by then.
    Task<> Shoot(float speed, float damagePercentage);

private:
    PlayerEnvironmentEffectView* _effectView = nullptr;
    float _range = 40;
};

/// A rocket. It explodes at the end of its flight or on the hero, and leaves the ground burning.
class GoblinMachineRocketProjectileView final : public Component {
public:
    COMPONENT(GoblinMachineRocketProjectileView, _projectile, _burningAreaRoot, _contactEffect, _effectView);

    /// Completes when the fire is out.
    Task<> Shoot(float speed, float duration, float burningAreaDuration, float damage);

private:
    IAudioService& _audio = Inject();
    Node* _projectile = nullptr;
    /// The explosion plays when this is shown.
    Node* _burningAreaRoot = nullptr;
    PlayerEnvironmentEffectView* _contactEffect = nullptr;
    PlayerEnvironmentEffectView* _effectView = nullptr;
};

} // namespace brackwold
