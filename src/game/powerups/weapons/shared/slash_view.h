#pragma once

#include "base/math/color.h"
#include "base/tasks/task.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class ParticleEmitter;

/// One pooled stroke of a blade, which hits what enters its trigger while it lasts. The template is drawn pointing up,
/// at a radius of 1, with its effect in the emitter `fx`.
class SlashView final : public WeaponView {
public:
    COMPONENT(SlashView, _fx, _duration);

    /// Mirroring turns the effect round and leaves the trigger as it is.
    Task<> Play(bool isMirrored);
    /// Of the outermost emitter only.
    void SetColor(Color color);

private:
    ParticleEmitter* _fx = nullptr;
    float _duration = 0.2f;
};

} // namespace brackwold
