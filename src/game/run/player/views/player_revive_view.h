#pragma once

#include "base/tasks/task.h"
#include "engine/scene/component.h"
#include "game/run/player/views/i_pushback_wave.h"

namespace brackwold {

class IAudioService;
class ParticleEmitter;

/// An effect that builds up, and then a wave that shoves the crowd away. Its template is `run/player/pushback`.
class PlayerReviveView final : public Component, public IPushbackWave {
public:
    Task<> Play() override;
    Task<> PlayPushback();

private:
    IAudioService& _audioService = Inject();
    ParticleEmitter* _reviveFx = nullptr;
    Node* _collider = nullptr;
    /// The solid, which grows to its full size.
    Node* _wave = nullptr;
    float _pushbackDelay = 1.8f;
    float _pushbackDuration = 0.3f;

    COMPONENT(PlayerReviveView, _reviveFx, _collider, _wave, _pushbackDelay, _pushbackDuration);
};

} // namespace brackwold
