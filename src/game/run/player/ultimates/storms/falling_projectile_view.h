#pragma once

#include "base/tasks/task.h"
#include "game/app/audio/sfx_clip_type.h"
#include "game/powerups/views/weapon_view.h"

namespace brackwold {

class Drawable;
class ParticleEmitter;

/// An arrow or an icicle that drops from the sky on to the view's position, and hurts only just after it has landed.
class FallingProjectileView final : public WeaponView {
public:
    COMPONENT(FallingProjectileView, _projectile, _impactFx, _collider, _start, _disappearDuration, _launchSound,
              _impactSound);

    /// Plays the whole fall, and returns the view to its pool.
    Task<> Shoot();

private:
    Drawable* _projectile = nullptr;
    ParticleEmitter* _impactFx = nullptr;
    Collider* _collider = nullptr;
    /// Where the fall begins, seen from where it ends.
    Vec2 _start{0, 15};
    /// Seconds for which it fades in the ground. It goes on hurting meanwhile.
    float _disappearDuration = 0;
    SfxClipType _launchSound = SfxClipType::None;
    SfxClipType _impactSound = SfxClipType::None;
};

} // namespace brackwold
