#pragma once

#include "base/tasks/task.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace brackwold {

class CircleCollider;
class ParticleEmitter;

/// The blast of a shield that runs out. It hits what is in range during one physics step.
class ExplosionView final : public Component, public ITriggerListener {
public:
    void Play() { PlayInternal().Forget(); }

    void OnTriggerEnter(Collider& other) override;

private:
    void Awake() override;
    Task<> PlayInternal();

    ParticleEmitter* _fx = nullptr;
    CircleCollider* _collider = nullptr;

    COMPONENT(ExplosionView, _fx, _collider);
};

} // namespace brackwold
