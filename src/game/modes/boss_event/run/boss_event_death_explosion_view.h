#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"

namespace brackwold {

/// The blast where the boss stood when the time of a fight runs out.
class BossEventDeathExplosionView final : public Component {
public:
    COMPONENT(BossEventDeathExplosionView, _deathExplosionView);

    void Play() { _deathExplosionView->Play(); }

private:
    ParticleEmitter* _deathExplosionView = nullptr;
};

} // namespace brackwold
