/*
 * Turns a fireball into a blast when its penetration is used up. Both live on one pooled node, so
 * Initialize must put back the look that Explode took away, and Despawn comes only after the
 * effect has had its time.
 */
#include "game/powerups/weapons/fire_staff/fire_staff_projectile_view.h"

#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapons/fire_staff/fire_staff_settings.h"

namespace brackwold {

namespace {

constexpr float FlightSeconds = 5;
constexpr float BlastSeconds = 0.2f;
constexpr float LingerSeconds = 1;

} // namespace

void FireStaffProjectileView::Initialize(const ShootDto& dto) {
    PooledProjectileView::Initialize(dto);
    // Replaces the shot's own duration, and is passed on to the blast with the rest of _dto.
    _dto.Duration = FlightSeconds;
    SetLocalScale(dto.Radius);
    _projectile->SetActive(true);
    _explosionFx->SetActive(false);
}

void FireStaffProjectileView::OnMaxPenetrationReached() {
    // Explode switches the projectile off before its first wait, so a second call during the blast
    // does nothing.
    if (_projectile->IsActiveSelf())
        Explode().Forget();
}

Task<> FireStaffProjectileView::Explode() {
    // A copy, so that only the blast gets the changed damage.
    ShootDto blast = _dto;
    blast.ProjectileDamage *= _settings->ExplosionDamageMultiplier;
    _explosion->Initialize(blast);
    _projectile->SetActive(false);
    _explosion->SetActive(true);
    _explosionFx->SetActive(true);
    _audioService.PlaySfx(SfxClipType::FireBallsExplode);
    co_await AwaitSeconds(BlastSeconds);
    _explosion->SetActive(false);
    co_await AwaitSeconds(LingerSeconds);
    Despawn();
}

} // namespace brackwold
