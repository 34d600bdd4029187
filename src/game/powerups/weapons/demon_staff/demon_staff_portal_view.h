#pragma once

#include "base/tasks/task.h"
#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

#include <functional>

namespace brackwold {

class IAudioService;
class ParticleEmitter;

/// A rift that opens, spits out bolts and closes again. Hiding it ends its cycle.
class DemonStaffPortalView final : public Component {
public:
    COMPONENT(DemonStaffPortalView, _fxGroup, _spawnFx, _spawnSfx);

    /// An eighth of the seconds goes to opening and one to closing; the bolts share the rest.
    Task<> ShootAsync(int bolts, float seconds, std::function<void()> release);

private:
    Task<> ScaleTo(float scale, float seconds);

    IAudioService& _audioService = Inject();
    Node* _fxGroup = nullptr;
    /// Pulses with each bolt.
    ParticleEmitter* _spawnFx = nullptr;
    SoundRef _spawnSfx;
};

} // namespace brackwold
