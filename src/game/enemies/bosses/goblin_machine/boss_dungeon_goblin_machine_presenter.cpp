/*
 * Plays the rows of a phased boss fight, one step for each. PlayRow picks the step from _state,
 * and OnPhysicsStep reads the same state beside it to aim the guns. The single-gun steps and
 * BothStep share the two firing loops, which start every shot as a task of its own. A step can
 * therefore end while its shots still fly; each goes back to _guns when its task completes.
 */
#include "game/enemies/bosses/goblin_machine/boss_dungeon_goblin_machine_presenter.h"

#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_view.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_projectile_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/player/i_player_hero.h"

#include <stdexcept>

namespace brackwold {

namespace {

using Animations = EnemyBossGoblinMachineView::Animations;
using Gun = EnemyBossGoblinMachineView::Gun;

constexpr Color Sparks = Color::FromRgb(0xffc531);

} // namespace

BossDungeonGoblinMachinePresenter::BossDungeonGoblinMachinePresenter(const EnemyBossSpawn& boss,
                                                                     const BossDungeonGoblinMachineSettings& settings)
    : PhasedBossDungeonPresenter(boss, settings.Phases, settings.BossStats),
      _settings(settings),
      _machine(dynamic_cast<EnemyBossGoblinMachineView&>(boss.View)),
      _guns(_container, _machine, boss.Model, _audio) {
    SetBloodColor(Sparks);
    _machine.SetIdle();
}

// The row itself supplies only the enraged flag here; the step comes from _state, which has to be
// set before the call.
Task<> BossDungeonGoblinMachinePresenter::PlayRow(const Row* row) {
    const bool vulnerable = _state == State::Vulnerable;
    if (vulnerable)
        HandleVulnerable(true);
    // Both flags are written on every row, so neither lingers from the row before.
    _machine.SetStunned(vulnerable);
    _machine.SetEnraged(row->Enraged);
    switch (_state) {
    case State::Idle:
        _machine.SetIdle();
        co_await Remain();
        break;
    case State::FollowPlayer: co_await FollowStep(); break;
    case State::AttackGatlingGun: co_await GatlingStep(); break;
    case State::AttackRocketVolley: co_await RocketStep(); break;
    case State::GoToSpawn:
        _machine.SetAnimation(Animations::Walk);
        // This row has no duration of its own; it ends when the walk does.
        co_await WalkTo(_room.BossSpawnPoint().Position());
        break;
    case State::Shield: co_await ShieldStep(); break;
    case State::Die:
        // The death runs on its own, and the row waits on Remain instead.
        View().Die().Forget();
        co_await Remain();
        break;
    case State::Vulnerable:
        _machine.SetAnimation(Animations::Vulnerable);
        co_await AwaitSeconds(_settings.VulnerableDuration);
        break;
    case State::AttackBoth: co_await BothStep(); break;
    // A new state needs a case above, or its row throws.
    default: throw std::out_of_range("_state " + std::to_string(static_cast<int>(_state)));
    }
}

void BossDungeonGoblinMachinePresenter::OnPhysicsStep(float /*seconds*/) {
    // An immobilized or dead machine gives its guns no new aim.
    if (Model().IsImmobilized() || Model().IsDead())
        return;
    const bool gatling = _state == State::AttackGatlingGun || _state == State::AttackBoth;
    const bool rockets = _state == State::AttackRocketVolley || _state == State::AttackBoth;
    // Both guns are told at every step, so one whose attack is over gets an empty target instead
    // of keeping the hero's last position.
    _machine.Aim(Gun::Gatling, gatling ? std::optional(_hero.Position()) : std::nullopt);
    _machine.Aim(Gun::RocketLauncher, rockets ? std::optional(_hero.Position()) : std::nullopt);
}

Task<> BossDungeonGoblinMachinePresenter::FollowStep() {
    _machine.SetIdle();
    co_await AwaitSeconds(_settings.FollowPlayerInitialDelay);
    _machine.SetAnimation(Animations::Walk);
    co_await FollowHero(&_machine, &_hero, _settings.FollowPlayerDuration);
}

Task<> BossDungeonGoblinMachinePresenter::GatlingStep() {
    _machine.SetAnimation(Animations::AimGatlingGun);
    co_await AwaitSeconds(_settings.GatlingInitialShotDelay);
    co_await FireGatlingGun();
}

Task<> BossDungeonGoblinMachinePresenter::RocketStep() {
    _machine.SetAnimation(Animations::AimRocketLauncher);
    co_await AwaitSeconds(_settings.RocketLauncherInitialShotDelay);
    co_await FireRocketLauncher();
}

// Fires both guns side by side and ends with the slower one. Unlike the single-gun steps, it has
// no aiming clip and no initial delay. With 10 bullets 0.2 seconds apart and 3 rockets 1 second
// apart, it lasts about 3 seconds.
Task<> BossDungeonGoblinMachinePresenter::BothStep() {
    std::vector<Task<>> volleys;
    volleys.push_back(FireGatlingGun());
    volleys.push_back(FireRocketLauncher());
    co_await WhenAll(std::move(volleys));
}

Task<> BossDungeonGoblinMachinePresenter::FireGatlingGun() {
    _machine.SetAnimation(Animations::AttackGatlingGun);
    for (int shot = 0; shot < _settings.GatlingAmountOfShots; ++shot) {
        // Checked before every shot, so a freeze holds the volley up without costing it any shots.
        co_await WaitIfImmobilized();
        // Not awaited, because the flight would otherwise add to the delay between shots.
        FireBullet(shot).Forget();
        // Read at each shot, so a rage that sets in during the volley counts from then on. The
        // turn follows the shot and so serves the next one.
        if (_gameplay.IsBossEnraged().Value())
            FacePlayer();
        // Follows the last shot too: 10 shots at 0.2 seconds take 2 seconds, not 1.8.
        co_await AwaitSeconds(_settings.GatlingDelayBetweenShots);
    }
}

Task<> BossDungeonGoblinMachinePresenter::FireRocketLauncher() {
    _machine.SetAnimation(Animations::AttackRocketLauncher);
    for (int shot = 0; shot < _settings.RocketLauncherAmountOfShots; ++shot) {
        co_await WaitIfImmobilized();
        FireRocket().Forget();
        if (_gameplay.IsBossEnraged().Value())
            FacePlayer();
        co_await AwaitSeconds(_settings.RocketLauncherDelayBetweenShots);
    }
}

Task<> BossDungeonGoblinMachinePresenter::FireBullet(int shot) {
    GoblinMachineGatlingProjectileView& bullet = _guns.LoadBullet(shot);
    // The damage is worked out as the shot leaves. The bullet is in use until this task completes,
    // so it must not be collected sooner.
    co_await bullet.Shoot(_settings.GatlingProjectileSpeed, ShotDamage(_settings.GatlingGunDamagePercentage));
    _guns.Collect(bullet);
}

Task<> BossDungeonGoblinMachinePresenter::FireRocket() {
    GoblinMachineRocketProjectileView& rocket = _guns.LoadRocket();
    co_await rocket.Shoot(_settings.RocketProjectileSpeed, _settings.RocketProjectileDuration,
                          _settings.BurningAreaDuration, ShotDamage(_settings.RocketProjectileDamagePercentage));
    _guns.Collect(rocket);
}

// Holds the machine still and unhurt while its reinforcements come out. Four changes are made
// before the spawning and undone after it: the frozen position, the obstacle, and the protection
// of both the view and the model. Any further change made here needs its counterpart at the end.
Task<> BossDungeonGoblinMachinePresenter::ShieldStep() {
    // Facing down, the way out of its hatch.
    _machine.SetDirection(Vec2::Down());
    _machine.FreezePosition();
    _machine.SetObstacleEnabled(true);
    _machine.SetAnimation(Animations::Reinforcements);
    // Clears what already affects the machine, so that it doesn't carry over into the shield.
    Model().ClearEffects();
    _machine.SetDamageable(false);
    Model().SetInvulnerable(true);
    // The request holds pointers, so the settings and the empty drop table must outlast the
    // spawning.
    co_await SpawnReinforcements(&_spawner, {.Position = _machine.ReinforcementsSpawnPoint(),
                                             .Amount = _settings.MinionAmount,
                                             .Seconds = _settings.SummonDuration,
                                             .Kind = &_settings.MinionSettings,
                                             .Drops = &EnemyDropRateSettings::Empty()});
    _machine.UnfreezePosition();
    _machine.SetDamageable(true);
    Model().SetInvulnerable(false);
    _machine.SetObstacleEnabled(false);
}

void BossDungeonGoblinMachinePresenter::FacePlayer() {
    _machine.SetDirection(_hero.Position() - _machine.Rigidbody().Position());
}

float BossDungeonGoblinMachinePresenter::ShotDamage(float percentage) const {
    // The factor is applied before RagingPercentage: 10 with a factor of 1.5 goes in as 15.
    return RagingPercentage(percentage * _scaling.EnemyBossPercentageAttackFactor());
}

} // namespace brackwold
