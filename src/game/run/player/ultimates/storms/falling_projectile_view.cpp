/*
 * Plays one projectile from launch to its return to the pool as a single task, with the collider
 * on only from the impact to the end of the damage time.
 */
#include "game/run/player/ultimates/storms/falling_projectile_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

namespace {

constexpr float FallSeconds = 0.3f;
constexpr float DamageSeconds = 0.2f;
/// Lets the impact's particles run out.
constexpr float LingerSeconds = 0.3f;

} // namespace

Task<> FallingProjectileView::Shoot() {
    // A view from the pool still has the state of its last fall, so collider, alpha and position
    // are reset first.
    _collider->SetEnabled(false);
    _projectile->SetAlpha(1);
    _projectile->GetNode().SetLocalPosition(_start);
    if (_launchSound != SfxClipType::None)
        _audioService.PlaySfx(_launchSound, 1);
    co_await TweenLocalMove(_projectile->GetNode(), {}, FallSeconds).SetEase(Ease::Linear);

    if (_impactSound != SfxClipType::None)
        _audioService.PlaySfxRandom(_impactSound);
    _impactFx->Play();
    _collider->SetEnabled(true);
    // The fade adds to the damage time: a fade of 0.5 leaves the collider on for 0.7 seconds, none
    // for 0.2.
    if (_disappearDuration > 0)
        co_await TweenFade(*_projectile, 0, _disappearDuration).SetEase(Ease::Linear);
    co_await AwaitSeconds(DamageSeconds);

    _collider->SetEnabled(false);
    _projectile->SetAlpha(0);
    co_await AwaitSeconds(LingerSeconds);
    // Must stay last, since the pool may hand the view out again from here on.
    Despawn();
}

} // namespace brackwold
