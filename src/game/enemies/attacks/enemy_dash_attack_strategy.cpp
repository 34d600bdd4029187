/*
 * Marks a lane from the enemy through the hero, then moves the body along it in physics steps and
 * lets it slide out. Direction and distance are fixed before the lane is drawn, so a hero who
 * steps aside during the preparation is missed. The base class times the warning and calls Restore
 * at the end or on a cancel.
 */
#include "game/enemies/attacks/enemy_dash_attack_strategy.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

// Drag only ever multiplies the speed, so it nears 0 without reaching it; below this the slide
// counts as over.
constexpr float RestingSpeed = 0.01f;

} // namespace

EnemyDashAttackStrategy::EnemyDashAttackStrategy(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view)
    : EnemyDashAttackStrategy(AttackConfig().Dashes.GetValue(type), presenter, view) {}

EnemyDashAttackStrategy::EnemyDashAttackStrategy(const EnemyDashAttackSettings& settings, IEnemyPresenter& presenter,
                                                 EnemyView& view)
    : EnemyCooldownAttackStrategy(presenter, view, settings.Radius, settings.Cooldown), _settings(settings) {}

Task<> EnemyDashAttackStrategy::Attack() {
    _view.SetPinned(true);
    const Vec2 start = _view.Rigidbody().Position();
    const Vec2 direction = (_hero.Position() - start).Normalized();
    // The overshoot carries the dash past the hero instead of ending on top of them.
    const float distance = Distance(_hero.Position(), start) + _settings.BossDashDistanceOvershoot;
    _view.SetDirection(direction);

    Disposer lease;
    EnemyAimLineView& line = _lines.Spawn(lease, start);
    co_await Animate(_settings.BossDashPrepTime, [&](float share) {
        // Twice the radius makes the lane as wide as the body that will sweep it.
        line.Aim(direction * (distance * Eased(Ease::OutQuad, share)), 2 * _view.MainCollider().Radius());
    });
    line.Lock();

    _view.UnfreezePosition();
    float speed = _settings.BossDashSpeed;
    // Counts the distance asked for, not the distance moved, so an obstacle cannot keep the dash
    // going. At speed 10 and a step of 0.02 each pass adds 0.2, and a distance of 5 takes about 25
    // steps.
    for (float covered = 0; covered < distance; covered += speed * FrameLoop::FixedDeltaTime)
        co_await Step(direction * speed);
    // The slide goes beyond the marked lane. It ends only with a drag below 1: from speed 10, a
    // drag of 0.5 takes 10 steps to fall to about 0.0098.
    while (speed > RestingSpeed) {
        speed *= _settings.DashDrag;
        co_await Step(direction * speed);
    }
}

Task<> EnemyDashAttackStrategy::Step(Vec2 velocity) {
    co_await _presenter.WaitIfImmobilized();
    co_await NextPhysicsStep();
    _view.Move(velocity * FrameLoop::FixedDeltaTime);
}

void EnemyDashAttackStrategy::Restore() {
    _view.SetPinned(false);
}

} // namespace brackwold
