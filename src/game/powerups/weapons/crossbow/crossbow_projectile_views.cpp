/*
 * Bounces the base bolt off the camera's bounds as they are at each physics step, and gives the
 * evolved bolt its combined damage, its looks and its bounce effects.
 */
#include "game/powerups/weapons/crossbow/crossbow_projectile_views.h"

#include "base/random/i_random.h"
#include "engine/render/sprite_renderer.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/hud/camera/i_game_camera.h"

namespace brackwold {

void CrossbowProjectileView::FixedUpdate() {
    BounceWithin(_gameCameraView.Bounds());
    PooledProjectileView::FixedUpdate();
}

void CrossbowEvolutionProjectileView::Initialize(const ShootDto& dto) {
    RicochetProjectileBaseView::Initialize(dto);
    // This must follow the base call, so that it multiplies the new shot's damage: 3 projectiles
    // of 10 make one bolt of 30.
    _dto.ProjectileDamage *= static_cast<float>(dto.ProjectileAmount);
}

void CrossbowEvolutionProjectileView::UseDvdVisual(bool isUsed) {
    _defaultVisual->SetActive(!isUsed);
    _dvdVisual->SetActive(isUsed);
}

void CrossbowEvolutionProjectileView::OnReflected(Vec2 position) {
    RicochetProjectileBaseView::OnReflected(position);
    _audioService.PlaySfx(SfxClipType::ArrowHit);
    // Only the hue is random; full saturation and value keep the colour bright.
    if (_dvdVisual->IsActive())
        _dvdVisual->SetColor(Color::FromHsv(_random.Value(), 1, 1));
}

} // namespace brackwold
