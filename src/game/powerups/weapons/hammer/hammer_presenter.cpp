/*
 * Throws hammers in two ways. The plain weapon sends returning ones one by one, along directions
 * that came with the shot. The evolved one aims its own fan of a fixed number and throws it all at
 * once.
 */
#include "game/powerups/weapons/hammer/hammer_presenter.h"

#include "game/powerups/models/shot_aim_strategy.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float EvolvedFlightSeconds = 2;

} // namespace

HammerPresenter::HammerPresenter()
    : WeaponPresenter(WeaponId::Hammer),
      _hammers(CreatePool<ReturningProjectileView>("powerups/weapons/hammer/hammer")) {}

void HammerPresenter::Shoot(const ShootDto& shot) {
    // Started before the volley, so the cooldown runs while hammers are still being thrown.
    _model.StartCooldown();
    // Fixed here, so that all hammers of a volley leave from one spot, even if the hero walks on.
    const Vec2 origin = _playerHeroView.Position();
    // The shot and the origin are captured by copy, as Shoot returns before the volley is over.
    PacedVolley(AimedProjectiles(shot, "HammerPresenter"), _settings.ProjectilesDelay, [this, shot, origin](int index) {
        ReturningProjectileView& hammer = Release(_hammers, origin, shot);
        hammer.SetLocalScale(_scale);
        hammer.AnimateShoot(shot.ProjectileTargetsDirection[index], _settings.Flight).Forget();
        PlayShootSound();
    }).Forget();
}

HammerEvolutionPresenter::HammerEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionHammer),
      _hammers(CreatePool<PooledProjectileView>("powerups/weapons/hammer/hammer_evolution")),
      _shootStrategy(CreateAimStrategy(_scope, ShotAim::Fan)) {}

void HammerEvolutionPresenter::Shoot(const ShootDto& unaimed) {
    ShootDto shot = unaimed;
    // The count and the duration replace the shot's own, and the count must be set before the
    // strategy aims.
    shot.ProjectileAmount = _fixedProjectileCount;
    shot.Duration = EvolvedFlightSeconds;
    _shootStrategy.ApplyAimStrategy(shot);
    // Bounds the loop, which reads one direction for each index.
    const int count = AimedProjectiles(shot, "HammerPresenter");
    for (int index = 0; index < count; ++index) {
        const Vec2 direction = shot.ProjectileTargetsDirection[index];
        PooledProjectileView& hammer = Release(_hammers, _playerHeroView.Position(), shot);
        hammer.SetLocalScale(_scale);
        hammer.SetMovementSpeed(direction * shot.Speed);
        PlayShootSound();
    }
    _model.StartCooldown();
}

void InstallHammer(Container& container) {
    BindWeaponSettings<HammerSettings>(container, WeaponId::Hammer);
    container.BindInterfacesAsSingleTo<HammerPresenter>();
    container.BindInterfacesAsSingleTo<HammerEvolutionPresenter>();
}

} // namespace brackwold
