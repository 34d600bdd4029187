/*
 * Drives a boss from its setup to its death. The constructor fills the model, hands it to the view
 * and waits for the wave; Fight then awaits one Cycle after another. Hits refresh the shared
 * health fraction, and death stops the tasks before the view plays its end.
 */
#include "game/enemies/bosses/enemy_boss_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/animation/animation_tasks.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/enemy_boss_settings.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float ArrivalDistance = 0.1f;

} // namespace

EnemyBossPresenter::EnemyBossPresenter(const EnemyBossSpawn& boss, const EnemyBossSettings& settings, float startDelay)
    : EnemyBossPresenter(boss, settings.BossStats, &settings.BossDropSettings, startDelay) {}

EnemyBossPresenter::EnemyBossPresenter(const EnemyBossSpawn& boss, const EnemyStatsData& stats,
                                       const EnemyDropRateSettings* drops, float startDelay)
    : EnemyPresenterBase(boss.Model), _room(boss.Room) {
    IEnemyModel& model = boss.Model;
    model.Setup(EnemyId::Boss(boss.Type), true, stats, drops);
    // The boss already stands in its room, so the model takes its position from the view.
    model.SetPosition(boss.View.Position());
    model.OnDeactivate().Subscribe([&model] { model.Dispose(); }).AddTo(model);

    SetView(boss.View);
    View().Setup(model);
    View().SetCanvasVisible(false);
    // OnDamaged writes the fraction only after a hit, so the full value has to be set here.
    _health.Fraction().Set(1);
    // First keeps a later wave from starting a second Fight beside the running one.
    _events.OnWaveStarted().First().Subscribe([this, startDelay] { Fight(startDelay).Forget(); }).AddTo(model);
}

Task<> EnemyBossPresenter::Fight(float startDelay) {
    co_await AwaitSeconds(startDelay);
    while (!Model().IsDead()) {
        co_await Cycle();
        // Gives the frame back even if a Cycle completes without waiting.
        co_await NextFrame();
    }
}

void EnemyBossPresenter::OnDamaged(const EnemyDamagedEvent& event) {
    // The base goes first, so that the fraction is read after it has handled the hit.
    EnemyPresenterBase::OnDamaged(event);
    _health.Fraction().Set(Model().HealthFraction());
}

void EnemyBossPresenter::OnDeath() {
    StopTasks();
    View().Die().Forget();
}

TrackEntryPtr EnemyBossPresenter::Play(std::string_view clip, bool loop) {
    return View().Animation().GetRig().Play(clip, loop);
}

Task<> EnemyBossPresenter::PlayOnce(std::string_view clip) {
    return AnimationEndAsTask(Play(clip, false));
}

Task<> EnemyBossPresenter::WalkTo(Vec2 target, float shortBy, std::optional<float> speed) {
    for (;;) {
        co_await NextPhysicsStep();
        if (Model().IsImmobilized())
            continue;
        const Vec2 way = target - View().Rigidbody().Position();
        if (way.Length() < shortBy + ArrivalDistance)
            co_return;
        // The way and the speed are taken anew at each step, so a push or a change of speed is
        // allowed for. At speed 5 and a step of 0.02 seconds the boss moves at most 0.1 units, and
        // the clamp keeps it from overshooting.
        View().Move(way.ClampedTo(speed.value_or(Model().MovementSpeed()) * FrameLoop::FixedDeltaTime));
    }
}

Task<> EnemyBossPresenter::ChargeTo(Vec2 target, std::optional<float> speed) {
    // With a radius of 1 the walk ends once the centre is less than 1.1 units away.
    return WalkTo(target, View().MainCollider().Radius(), speed);
}

Task<> EnemyBossPresenter::WalkToNextCheckpoint() {
    const std::vector<Node*>& points = _room.SpawnPoints();
    const int count = static_cast<int>(points.size());
    // An offset of at least 1 moves on from the present point, and the remainder wraps it: with 4
    // points, from 2, an offset of 3 leads to 1.
    _checkpoint = (_checkpoint + _random.Range(1, count)) % count;
    return WalkTo(points[_checkpoint]->Position());
}

Task<> EnemyBossPresenter::RotateTowards(Vec2 target, float degreesPerSecond) {
    // Measured once, so a target that moves afterwards is not followed.
    float left = SignedAngle(View().Direction(), target - View().Position());
    while (left != 0) {
        // Keeps the sign of the angle: with -90 left, 120 degrees a second and a frame of 0.1
        // seconds, it turns -12 and leaves -78. The last turn equals what is left, so the loop
        // ends at exactly 0.
        const float turn = MoveTowards(0, left, degreesPerSecond * FrameLoop::Current().DeltaTime());
        View().SetFacing(View().Facing() + turn);
        left -= turn;
        co_await NextFrame();
        co_await WaitIfImmobilized();
    }
}

void EnemyBossPresenter::TurnToHero(float share) {
    // With 60 degrees left, a share of 0.1 turns 6, and the next call 5.4. The clamp prevents a
    // turn past the hero.
    View().SetFacing(View().Facing() +
                     SignedAngle(View().Direction(), _hero.Position() - View().Position()) * Clamp01(share));
}

void EnemyBossPresenter::Summon(const EnemySettings& kind, const EnemyDropRateSettings& drops,
                                const TemplateRef& effect) {
    const std::vector<Node*>& points = _room.SpawnPoints();
    Node& point = *_random.PickInRange(points, 1, static_cast<int>(points.size()));
    _minions.SpawnEnemy(point.Position(), kind, drops);
    point.Instantiate(effect);
}

Task<> EnemyBossPresenter::Pause(float seconds) {
    co_await AwaitSeconds(seconds);
    co_await WaitIfImmobilized();
}

} // namespace brackwold
