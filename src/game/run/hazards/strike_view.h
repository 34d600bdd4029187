#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class CircleCollider;
class IAudioService;
class ParticleEmitter;
class PlayerEnvironmentEffectView;
class SortingGroup;

/// Something that falls from the sky into a warning circle.
class StrikeView : public Component {
public:
    COMPONENT(StrikeView, _projectile, _warning, _fill, _impactFx, _effect, _collider, _radius, _delay);

protected:
    /// Completes at the impact, with the effect switched on. The delay is the warning's, in seconds.
    Task<> Strike(float radius, float delay);
    void OnDisable() override { StopTasks(); }

    PlayerEnvironmentEffectView* _effect = nullptr;
    float _radius = 3;
    float _delay = 2;

private:
    IAudioService& _audio = Inject();
    Node* _projectile = nullptr;
    SortingGroup* _warning = nullptr;
    Node* _fill = nullptr;
    ParticleEmitter* _impactFx = nullptr;
    CircleCollider* _collider = nullptr;
};

} // namespace brackwold
