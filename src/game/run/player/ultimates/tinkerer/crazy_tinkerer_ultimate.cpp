/*
 * Charges on primary hits, then fires a hovering gun at the enemies nearest the hero. Activation
 * takes one shot from the weapon model and reworks it; each tick asks the rate counter how many
 * bullets are due and spends them on the targets found. The bullets of one activation share that
 * shot, so a change to the weapon in the meantime does not reach them.
 */
#include "game/run/player/ultimates/tinkerer/crazy_tinkerer_ultimate.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"
#include "game/run/player/ultimates/rate_counter.h"
#include "game/run/player/ultimates/tinkerer/crazy_tinkerer_turret_view.h"

namespace brackwold {

namespace {

struct CrazyTinkererTurretSettings {
    int BulletsPerSecond = 30;
    float BulletSpeed = 40;
    /// The core skill's value is added to it.
    float DamageMultiplier = 1;
    /// The mines' own duration and penetration mean nothing to a bullet.
    float BulletSeconds = 1;
    int BulletPenetration = 1;
    RECORD(CrazyTinkererTurretSettings, BulletsPerSecond, BulletSpeed, DamageMultiplier, BulletSeconds,
           BulletPenetration);
};

/// A bullet is as strong on a slow frame as on a fast one. Bullets for which there is no target are not saved up.
class CrazyTinkererUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override { ChargeOnPrimaryHits(); }

    void SetUltimateActive(bool isActive) override {
        _turret.SetActive(isActive);
        // Starts the count afresh, so that nothing left from one activation counts in the next.
        _rate = {};
        if (!isActive)
            return;
        _shot = _weaponModel.CreateShotDto();
        // The skill is added to the multiplier: with 1 and a skill value of 0.5, a bullet does 1.5
        // times the weapon's damage.
        _shot.ProjectileDamage *= _settings.DamageMultiplier + SkillValue();
        _shot.Duration = _settings.BulletSeconds;
        _shot.MaxPenetration = _settings.BulletPenetration;
    }

    void TickActive(float seconds) override {
        const int due = _rate.Advance(seconds, _settings.BulletsPerSecond);
        if (due == 0)
            return;
        _targets.clear();
        // One bullet for each enemy returned: with three due and two enemies found, two are fired
        // and the third is dropped. Nearness is measured from the player, but the aim is taken
        // from the turret.
        for (const EnemyView* enemy : _targetProvider.GetEnemiesOrderedBySqrMagnitudeFromPlayer(_targets, due))
            ShootTurretBullet((enemy->Position() - _turret.Position()).Normalized());
    }

    void ShootTurretBullet(Vec2 direction) {
        _audioService.PlaySfx(SfxClipType::ExplosiveMinePlace, 1);
        // Fire turns the barrel before it reads the muzzle's position, so the bullet starts where
        // the muzzle is after the turn.
        PooledProjectileView& bullet = _bullets.Spawn(_turret.Fire(direction));
        WeaponView::SetViewPool(bullet, _bullets);
        bullet.Initialize(_shot);
        bullet.SetMovementSpeed(direction * _settings.BulletSpeed);
    }

    const CrazyTinkererTurretSettings& _settings = Inject();
    IEnemyTargetProvider& _targetProvider = Inject();
    CrazyTinkererTurretView& _turret = Inject();
    IViewPool<PooledProjectileView>& _bullets =
        InstantiateViewPool<PooledProjectileView>(Inject(), "run/ultimates/turret_bullet");
    ShootDto _shot;
    RateCounter _rate;
    EnemyViews _targets;
};

} // namespace

// The presenter injects the settings and the turret view, so both are bound along with it.
void InstallCrazyTinkererUltimate(Container& container) {
    BindConfig<CrazyTinkererTurretSettings>(container, "heroes/ultimates/turret");
    BindHeroWeaponView<CrazyTinkererTurretView>(container, "run/ultimates/turret");
    BindUltimate<CrazyTinkererUltimatePresenter>(container, HeroId::CrazyTinkerer);
}

} // namespace brackwold
