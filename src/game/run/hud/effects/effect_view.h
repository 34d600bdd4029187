#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"

namespace brackwold {

class Animator;
class ParticleEmitter;

/// A one-shot effect that knows when it is over.
class IEffectView {
public:
    virtual ~IEffectView() = default;
    virtual Task<> Play(CancellationToken token = {}) = 0;
};

/// An effect that lasts for one pass of its animator's first state, which starts over on every activation.
class AnimationEffectView : public Component, public IEffectView {
public:
    COMPONENT(AnimationEffectView, _animator);

    Task<> Play(CancellationToken token = {}) override;

private:
    Animator* _animator = nullptr;
};

/// An effect that lasts until its particles are gone; one that loops lasts until the token is cancelled.
///
///     <effects.explosion with="ParticleEffectView" scale="2"/>
class ParticleEffectView : public Component, public IEffectView {
public:
    COMPONENT(ParticleEffectView, _particleEmitter);

    Task<> Play(CancellationToken token = {}) override;
    ParticleEmitter& Particles() const { return *_particleEmitter; }

private:
    ParticleEmitter* _particleEmitter = nullptr;
};

} // namespace brackwold
