/*
 * Runs a boss whose steps and deeds are kept apart. Cycle chooses which clip plays and for how
 * long, and events inside those clips set off the darts, bottles and rats through
 * OnAnimationEvent. Darts and bottles come from pools and are left to run on their own, returning
 * themselves when they are done. _watchesHero is shared with the physics step, and decides when he
 * turns to face the hero.
 */
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/animation/rig.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossPlagueDoctorView::Animations;

constexpr float StartDelay = 1;
// At a speed of 5, a dart covers about 30 units in this time, unless the doctor dies first.
constexpr float DartSeconds = 6;
/// Shrinks the room, so that no puddle lies in a wall.
constexpr float RoomSizeDelta = -5;
/// By how much one bottle's speed and lifetime may differ from the tuning.
constexpr float BottleVariance = 0.2f;

/// The first pair flies right, and each further pair a step further round, to alternate sides.
Vec2 DartDirection(int dart, int count) {
    // Darts 0 and 1 make pair 0, darts 2 and 3 pair 1, and so on.
    const int pair = dart / 2;
    // With 8 darts the pairs get 0, 90, -180 and 270 degrees, which are four even directions. With
    // 6 they get 0, 120 and -240, and the last two point the same way.
    const int degrees = 720 * pair / count;
    return Vec2::FromAngle(static_cast<float>(pair % 2 == 0 ? -degrees : degrees));
}

} // namespace

EnemyBossPlagueDoctorPresenter::EnemyBossPlagueDoctorPresenter(const EnemyBossSpawn& boss,
                                                               const EnemyBossPlagueDoctorSettings& settings)
    : EnemyBossPresenter(boss, settings, StartDelay),
      _settings(settings),
      _doctor(dynamic_cast<EnemyBossPlagueDoctorView&>(boss.View)),
      _bottles(InstantiateViewPool<PlagueDoctorPoisonBottleView>(_container, _doctor.PoisonBottleTemplate,
                                                                 settings.PoisonFlasksCount, true, &boss.Model)),
      _darts(InstantiateViewPool<PlagueDoctorPoisonDartsView>(_container, _doctor.PoisonDartsTemplate,
                                                              settings.ProjectileAmount, true, &boss.Model)) {
    // The subscription is tied to the boss's model, since the handler uses this presenter and its
    // model.
    _doctor.Animation()
        .GetRig()
        .OnEvent()
        .Subscribe([this](const std::string& name) { OnAnimationEvent(name); })
        .AddTo(boss.Model);
}

Task<> EnemyBossPlagueDoctorPresenter::Cycle() {
    co_await Perform(Animations::Idle, _settings.IdleDuration);
    Play(Animations::Charge);
    // Turning to the hero is switched off for the run, so that OnPhysicsStep does not pull him
    // round while he charges.
    _watchesHero = false;
    // The hero's position is read as the charge begins, so he runs to where the hero stood then
    // and can be sidestepped.
    co_await ChargeTo(_hero.Position());
    _watchesHero = true;
    co_await Perform(Animations::Attack, _settings.AttackDuration);
    co_await CallRats();

    co_await Perform(Animations::Idle, _settings.IdleDuration);
    co_await Perform(Animations::Throw, _settings.ThrowDuration);
    co_await CallRats();
}

// This is no coroutine: the clip starts within the call, and the caller awaits the returned delay.
// The time sets how often the clip's event fires, so 3 seconds of a clip that loops each second
// give about three volleys.
Task<> EnemyBossPlagueDoctorPresenter::Perform(std::string_view clip, float seconds) {
    Play(clip);
    return AwaitSeconds(seconds);
}

// He does not turn while he calls. The rats themselves come from the clip's event, not from here.
Task<> EnemyBossPlagueDoctorPresenter::CallRats() {
    _watchesHero = false;
    co_await Perform(Animations::Spawn, _settings.SummonDuration);
    _watchesHero = true;
}

void EnemyBossPlagueDoctorPresenter::OnPhysicsStep(float seconds) {
    if (_watchesHero)
        TurnToHero(seconds * _settings.RotationSpeed);
}

void EnemyBossPlagueDoctorPresenter::OnDeath() {
    // The idle clip breaks off any attack, and comes before the base's work so that it cannot
    // replace what the base may play.
    Play(Animations::Idle);
    EnemyBossPresenter::OnDeath();
}

void EnemyBossPlagueDoctorPresenter::OnAnimationEvent(const std::string& name) {
    // A clip can still raise an event after he has died, and that must not start a new attack.
    if (Model().IsDead())
        return;
    // The names come from the view, so they must match the events in its clips. A name that
    // matches none of the three is ignored.
    if (name == _doctor.ThrowDartEventName)
        ShootDarts();
    else if (name == _doctor.ThrowEventName)
        ThrowBottles();
    else if (name == _doctor.SpawnEventName)
        SpawnRats();
}

void EnemyBossPlagueDoctorPresenter::ShootDarts() {
    const int count = _settings.ProjectileAmount;
    for (int dart = 0; dart < count; ++dart) {
        // Both darts of a pair fly the same way, so each starts at a random offset of up to 1 unit
        // to keep them from overlapping. A single dart leaves from his exact position.
        const Vec2 origin = _doctor.Position() + (count > 1 ? _random.InsideUnitCircle() : Vec2{});
        const PlagueDoctorPoisonDartsView::Shot shot{.Velocity = DartDirection(dart, count) * _settings.ProjectileSpeed,
                                                     .Seconds = DartSeconds,
                                                     .Damage = _settings.ProjectileDamage,
                                                     .PoisonDamage = _settings.PoisonDartEffectDamage};
        // Nothing waits for the dart. It gets the model to notice his death and the pool to return
        // itself to.
        _darts.Spawn(origin).Shoot(shot, &Model(), &_darts).Forget();
    }
    _audio.PlaySfx(SfxClipType::PoisonDartsShoot);
}

void EnemyBossPlagueDoctorPresenter::ThrowBottles() {
    // A value of 10 comes out between 8 and 12. Speed and puddle time are drawn separately for
    // each bottle.
    const auto vary = [this](float value) { return value * _random.Range(1 - BottleVariance, 1 + BottleVariance); };
    for (int flask = 0; flask < _settings.PoisonFlasksCount; ++flask) {
        // The first bottle goes for the hero and the rest land anywhere in the shrunken room, so
        // with 3 flasks one is aimed and two are scattered.
        const Vec2 target = flask == 0 ? _hero.Position() : _room.GetRandomPositionWithinBounds(RoomSizeDelta);
        const PlagueDoctorPoisonBottleView::Throw bottle{.Start = _doctor.BottlePosition(),
                                                         .Speed = vary(_settings.ThrowTime),
                                                         .PuddleSeconds = vary(_settings.PoisonDuration),
                                                         .Damage = _settings.PoisonEffectDamage};
        // The bottle is spawned where it will land, not in his hand. The throw then moves just its
        // flying part, from Start to that spot.
        _bottles.Spawn(target).AnimatePoisonThrow(bottle, &Model(), &_bottles).Forget();
    }
}

void EnemyBossPlagueDoctorPresenter::SpawnRats() {
    // One event brings the whole pack at once, with a sound for each rat.
    for (int rat = 0; rat < _settings.AmountOfRats; ++rat) {
        Summon(_settings.RatSettings, _settings.MinionDropSettings, _doctor.PoisonCloudParticleEffectTemplate);
        _audio.PlaySfxRandom(SfxClipType::PlagueDoctorSummon);
    }
}

} // namespace brackwold
