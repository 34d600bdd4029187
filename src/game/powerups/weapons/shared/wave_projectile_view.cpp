/*
 * Sizes and fades the wave by its age, starting at once so that a reused view shows no stale look.
 */
#include "game/powerups/weapons/shared/wave_projectile_view.h"

#include "engine/render/sorting_group.h"
#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {

namespace {

constexpr float SwellSeconds = 0.3f;
constexpr float FadeSeconds = 0.2f;

} // namespace

void WaveProjectileView::Initialize(const ShootDto& dto) {
    PooledProjectileView::Initialize(dto);
    ShowAge();
}

void WaveProjectileView::FixedUpdate() {
    if (_rebounds)
        BounceWithin(_gameCameraView.Bounds());
    ShowAge();
    PooledProjectileView::FixedUpdate();
}

void WaveProjectileView::ShowAge() {
    // A duration of 0 means the view's own life time. With a radius of 3 and a start scale of 0.4,
    // the scale is 2.1 after 0.15 seconds.
    const float life = _dto.Duration != 0 ? _dto.Duration : MaxLifeTime();
    SetLocalScale(_dto.Radius * std::lerp(_startScale, 1.0f, Clamp01(_lifeTime / SwellSeconds)));
    _look->SetAlpha(Clamp01((life - _lifeTime) / FadeSeconds));
}

} // namespace brackwold
