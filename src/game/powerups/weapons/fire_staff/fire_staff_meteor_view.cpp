/*
 * Plays a meteor from fall to fade in one task. The order matters: the collider is on only between
 * the landing and the end of the impact, and the node despawns last, when the shadow has gone.
 */
#include "game/powerups/weapons/fire_staff/fire_staff_meteor_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"

namespace brackwold {

namespace {

constexpr Vec2 StartOffset{0, 15};
constexpr float ImpactSeconds = 0.2f;
constexpr float LingerSeconds = 1;
constexpr float ImpactVolume = 0.5f;

} // namespace

Task<> FireStaffMeteorView::Shoot() {
    SetLocalScale(_dto.Radius);
    _projectileTransform->SetLocalPosition(StartOffset);
    _projectileTransform->SetActive(true);
    // Not awaited, so that the shadow grows during the fall and is full as the meteor lands.
    TweenScale(*_shadow, 1, _shootDuration).From(0);
    co_await TweenLocalMove(*_projectileTransform, {}, _shootDuration).SetEase(Ease::Linear);

    _projectileTransform->SetActive(false);
    _hitCollider->SetActive(true);
    _impactFx->Play();
    _audioService.PlaySfx(SfxClipType::MeteorImpact, 0, 1, ImpactVolume);
    // Whoever is to be hit must touch the collider within this time.
    co_await AwaitSeconds(ImpactSeconds);
    _hitCollider->SetActive(false);
    co_await TweenScale(*_shadow, 0, LingerSeconds).SetEase(Ease::InCubic);
    Despawn();
}

} // namespace brackwold
