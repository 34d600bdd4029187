/*
 * Plays one round of the machine's fight: chase, gatling salvo, chase again, rocket volley, then
 * the walk home and the shielded wait behind its minions. An attack raises its gun in TakeAim,
 * sends its shots off on a timer and ends with LowerGun. Between those two calls _raisedGun tells
 * the physics step which gun to turn to the hero. GoblinMachineGuns supplies the projectiles, and
 * each shot's own task flies it and gives it back.
 */
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_presenter.h"

#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_projectile_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossGoblinMachineView::Animations;

constexpr Color Sparks = Color::FromRgb(0xffc531);

} // namespace

// The guns are built from _container and _machine, so both must stay declared before _guns. A view
// of another type makes the reference cast throw std::bad_cast.
EnemyBossGoblinMachinePresenter::EnemyBossGoblinMachinePresenter(const EnemyBossSpawn& boss,
                                                                 const EnemyBossGoblinMachineSettings& settings)
    : EnemyBossPresenter(boss, settings),
      _settings(settings),
      _machine(dynamic_cast<EnemyBossGoblinMachineView&>(boss.View)),
      _guns(_container, _machine, boss.Model, _audio) {
    SetBloodColor(Sparks);
}

Task<> EnemyBossGoblinMachinePresenter::Cycle() {
    co_await FollowPlayer();
    co_await AttackGatlingGun();
    co_await FollowPlayer();
    co_await AttackRocketVolley();
    // The volley leaves its attack clip looping, so the walking clip has to be set before the way
    // home.
    _machine.SetAnimation(Animations::Walk);
    co_await WalkTo(_room.BossSpawnPoint().Position());
    co_await ShieldAndSpawnReinforcements();
}

void EnemyBossGoblinMachinePresenter::OnPhysicsStep(float /*seconds*/) {
    // A stunned or dead machine is given no new target, though its gun may still count as raised.
    if (_raisedGun && !Model().IsImmobilized() && !Model().IsDead())
        _machine.Aim(*_raisedGun, _hero.Position());
}

Task<> EnemyBossGoblinMachinePresenter::FollowPlayer() {
    _machine.SetAnimation(Animations::Walk);
    return FollowHero(&_machine, &_hero, _settings.FollowPlayerDuration);
}

Task<> EnemyBossGoblinMachinePresenter::TakeAim(Gun gun, float seconds) {
    // Set before the wait, so the gun already tracks the hero while the machine stands and aims.
    _raisedGun = gun;
    _machine.SetAnimation(gun == Gun::Gatling ? Animations::AimGatlingGun : Animations::AimRocketLauncher);
    SetPlanted(true);
    co_await AwaitSeconds(seconds);
    SetPlanted(false);
    // Leaving the aiming clip also switches the laser sight off.
    _machine.SetAnimation(gun == Gun::Gatling ? Animations::AttackGatlingGun : Animations::AttackRocketLauncher);
}

void EnemyBossGoblinMachinePresenter::LowerGun() {
    // Emptying _raisedGun keeps the next physics step from aiming the gun again. It must hold a
    // gun here, so each call needs a TakeAim before it.
    _machine.Aim(*std::exchange(_raisedGun, std::nullopt), std::nullopt);
}

Task<> EnemyBossGoblinMachinePresenter::AttackGatlingGun() {
    co_await TakeAim(Gun::Gatling, _settings.GatlingInitialShotDelay);
    for (int shot = 0; shot < _settings.GatlingAmountOfShots; ++shot) {
        // Not awaited, so the delay alone sets the rate of fire: 10 shots at 0.2 s take 2 s,
        // however long the bullets fly. The last shot is followed by a delay too, before the gun
        // drops.
        FireBullet(shot).Forget();
        co_await AwaitSeconds(_settings.GatlingDelayBetweenShots);
    }
    LowerGun();
}

Task<> EnemyBossGoblinMachinePresenter::AttackRocketVolley() {
    co_await TakeAim(Gun::RocketLauncher, _settings.RocketLauncherInitialShotDelay);
    for (int shot = 0; shot < _settings.RocketLauncherAmountOfShots; ++shot) {
        FireRocket().Forget();
        co_await AwaitSeconds(_settings.RocketLauncherDelayBetweenShots);
    }
    LowerGun();
}

Task<> EnemyBossGoblinMachinePresenter::FireBullet(int shot) {
    GoblinMachineGatlingProjectileView& bullet = _guns.LoadBullet(shot);
    co_await bullet.Shoot(_settings.GatlingProjectileSpeed, _settings.GatlingProjectileDamagePercentage);
    // Shoot completes only once the bullet is spent, so the pool cannot hand it out again in
    // mid-flight.
    _guns.Collect(bullet);
}

Task<> EnemyBossGoblinMachinePresenter::FireRocket() {
    GoblinMachineRocketProjectileView& rocket = _guns.LoadRocket();
    co_await rocket.Shoot(_settings.RocketProjectileSpeed, _settings.RocketProjectileDuration,
                          _settings.BurningAreaDuration, _settings.RocketProjectileDamagePercentage);
    _guns.Collect(rocket);
}

Task<> EnemyBossGoblinMachinePresenter::ShieldAndSpawnReinforcements() {
    _machine.SetDirection(Vec2::Down());
    SetPlanted(true);
    _machine.SetAnimation(Animations::Reinforcements);
    // Effects picked up earlier are cleared before the shield goes up, so they do not run on
    // behind it.
    Model().ClearEffects();
    _machine.SetDamageable(false);
    co_await SpawnReinforcements(&_spawner, {.Position = _machine.ReinforcementsSpawnPoint(),
                                             .Amount = _settings.MinionAmount,
                                             .Seconds = _settings.SummonDuration,
                                             .Kind = &_settings.MinionSettings,
                                             .Drops = &_settings.MinionDropSettings});
    SetPlanted(false);
    _machine.SetDamageable(true);
}

void EnemyBossGoblinMachinePresenter::SetPlanted(bool isPlanted) {
    isPlanted ? _machine.FreezePosition() : _machine.UnfreezePosition();
    _machine.SetObstacleEnabled(isPlanted);
}

} // namespace brackwold
