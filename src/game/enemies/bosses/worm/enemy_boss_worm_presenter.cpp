/*
 * Plays a round of a worm's fight: it surfaces at a random point and throws boulders, burrows
 * until the minions they leave are dead, then surfaces at the first point and sweeps its beam.
 * Each boulder runs as its own task beside the throwing loop, timed to match the throwing clip.
 * The boulders that are out belong to `_thrown`, which is disposed when the worm dies or its model
 * ends.
 */
#include "game/enemies/bosses/worm/enemy_boss_worm_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "engine/animation/animation_tasks.h"
#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/worm/enemy_boss_worm_views.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossWormView::Animations;

/// From the start of the throwing clip to the boulder's leaving the mouth.
constexpr float ThrowSeconds = 1.5f;
constexpr float RestSeconds = 0.5f;
constexpr float ImpactShakeSeconds = 0.3f;
constexpr float ImpactShakeStrength = 0.1f;
constexpr float RubbleSeconds = 1;

constexpr float BeamHoldSeconds = 0.3f;
constexpr float BeamReturnSeconds = 0.5f;

} // namespace

// The pool is built from `_container` and `_worm`, so both must stay declared before `_boulders`.
// It is sized for two volleys: 3 boulders a round make 6.
EnemyBossWormPresenter::EnemyBossWormPresenter(const EnemyBossSpawn& boss, const EnemyBossWormSettings& settings)
    : EnemyBossPresenter(boss, settings),
      _settings(settings),
      _worm(dynamic_cast<EnemyBossWormView&>(boss.View)),
      _boulders(InstantiateViewPool<EnemyBossWormBoulderView>(_container, _worm.IceBoulderTemplate,
                                                              2 * settings.ShootIceBoulderCount, true, &boss.Model)) {
    SetBloodColor(_worm.BloodColor);
    Model().OnDisposal([this] { _thrown.Dispose(); });
}

Task<> EnemyBossWormPresenter::Cycle() {
    // Starts at 1 because point 0 is kept for the beam. With 5 spawn points the draw gives 1 to 4,
    // so the room needs at least two.
    co_await MoveToCheckPoint(_random.Range(1, static_cast<int>(_room.SpawnPoints().size())));
    co_await ShootIceBoulders();
    co_await _worm.Hide();
    co_await WaitUntilAlone(_spawner);
    co_await MoveToCheckPoint(0);
    co_await ShootLaserBeam();
    Play(Animations::Idle);
    co_await AwaitSeconds(_settings.IdleTimeAfterBeam);
}

// The worm's own tasks are stopped first, so that no dig goes on, and the beam is put out whether
// it was warning or burning.
void EnemyBossWormPresenter::OnDeath() {
    _worm.StopTasks();
    _worm.HideBeam();
    EnemyBossPresenter::OnDeath();
    _thrown.Dispose();
}

Task<> EnemyBossWormPresenter::MoveToCheckPoint(int index) {
    if (_worm.IsAboveGround())
        co_await _worm.Hide();
    _worm.SetPosition(_room.SpawnPoints().at(index)->Position());
    // Turned while still burrowed, so it comes up already facing the hero.
    _worm.SetDirection(_hero.Position() - _worm.Position());
    co_await _worm.Appear();
}

Task<> EnemyBossWormPresenter::ShootIceBoulders() {
    Play(Animations::Idle);
    for (int thrown = 0; thrown < _settings.ShootIceBoulderCount; ++thrown) {
        // The warning starts now but the clip only after the extra time, so both reach the throw
        // together. With 0.5 extra seconds the warning lasts 2, and the clip, begun at 0.5, lets
        // go of the boulder 1.5 seconds later.
        SpawnIceBoulder(_settings.IceBoulderExtraWarningTime + ThrowSeconds).Forget();
        co_await AwaitSeconds(_settings.IceBoulderExtraWarningTime);
        co_await PlayOnce(Animations::ShootIceBoulder);
        Play(Animations::Idle);
        co_await AwaitSeconds(RestSeconds);
    }
    co_await AwaitSeconds(RestSeconds);
}

Task<> EnemyBossWormPresenter::SpawnIceBoulder(float warningSeconds) {
    // Read once: the warning, the landing and the minion all use this spot, wherever the hero goes
    // meanwhile.
    const Vec2 target = _hero.Position();
    EnemyBossWormBoulderView& boulder = _boulders.Spawn(_thrown, target);
    co_await boulder.Warn(_settings.IceBoulderImpactRadius, warningSeconds);

    _audio.PlaySfx(_worm.SfxShootIceBoulder);
    co_await boulder.FlyFrom(_worm.IceBoulderSpawnPosition());

    _audio.PlaySfx(_worm.SfxIceBoulderImpact);
    _camera.Shake(ImpactShakeSeconds, ImpactShakeStrength);
    co_await boulder.Impact(_settings.IceBoulderImpactDamageMultiplier * Model().GetAttackDamage());
    _spawner.SpawnEnemy(target, _settings.MinionSettings, _settings.MinionDropSettings);

    co_await AwaitSeconds(RubbleSeconds);
    _boulders.Despawn(boulder);
}

Task<> EnemyBossWormPresenter::ShootLaserBeam() {
    const Vec2 restingDirection = _worm.Direction();
    _worm.ShowBeamWarning();
    co_await PlayOnce(Animations::BeamStart);

    Play(Animations::BeamRotate);
    // Turns the worm's damage into a share of the hero's health: a multiplier of 0.5, an attack of
    // 40 and a full health of 100 give 0.2.
    _worm.ShowBeam(_settings.BeamDamageMultiplier * Model().GetAttackDamage() / _heroHealth.MaxHealth());
    co_await AwaitSeconds(BeamHoldSeconds);
    co_await RotateTowardsPlayer();
    _worm.HideBeam();

    const float turned = std::abs(SignedAngle(_worm.Direction(), restingDirection));
    // The speed follows from the angle, so the way back takes half a second whatever the sweep: 90
    // degrees are turned at 180 a second. With no turn there is nothing to undo.
    if (turned > 0)
        co_await RotateTowards(_worm.Position() + restingDirection, turned / BeamReturnSeconds);
}

Task<> EnemyBossWormPresenter::RotateTowardsPlayer() {
    for (float left = _settings.BeamTime; left > 0;) {
        const float seconds = FrameLoop::Current().DeltaTime();
        left -= seconds;
        const float angle = SignedAngle(_worm.Direction(), _hero.Position() - _worm.Position());
        // Turns towards the hero by no more than this frame's share, without overshooting: at 20
        // degrees a second, a frame of 0.02 seconds allows 0.4 degrees.
        _worm.SetFacing(_worm.Facing() + MoveTowards(0, angle, _settings.BeamSpeed * seconds));
        co_await NextFrame();
        // Time spent held here is not taken from the beam's, since `left` falls only when the loop
        // comes round.
        co_await WaitIfImmobilized();
    }
}

} // namespace brackwold
