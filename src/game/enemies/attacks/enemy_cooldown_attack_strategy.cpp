/*
 * Runs an attack as one coroutine between EnterState and Cancel, and keeps its cooldown. A
 * finished attack switches the state to TargetPlayer, and that change brings Cancel, so finished
 * and interrupted attacks are cleaned up in the same place.
 */
#include "game/enemies/attacks/enemy_cooldown_attack_strategy.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

bool EnemyCooldownAttackStrategy::CanPerformAttack() const {
    return !_isActive && _cooldownLeft <= 0 && _view.IsVisible() &&
           DistanceSquared(_hero.Position(), _view.Position()) < _radiusSqr;
}

void EnemyCooldownAttackStrategy::Cancel(EnemyStateType) {
    // Clearing the flag first makes a Cancel without a running attack do nothing, so other state
    // changes do not restart the cooldown.
    if (!std::exchange(_isActive, false))
        return;
    // The tasks stop before Restore, or the coroutine could change the view again afterwards.
    StopTasks();
    _cooldownLeft = _cooldown;
    Restore();
}

void EnemyCooldownAttackStrategy::LateTick() {
    _cooldownLeft -= FrameLoop::Current().DeltaTime();
}

const EnemyAttackConfig& EnemyCooldownAttackStrategy::AttackConfig() {
    const EnemyAttackConfig& config = Inject();
    return config;
}

Task<> EnemyCooldownAttackStrategy::Animate(float seconds, std::function<void(float)> show) {
    // The time is added after both waits, so a long freeze counts as one frame. With 1 second and
    // frames of 0.25 the shares are 0, 0.25, 0.5, 0.75 and then 1. A duration of 0 skips the loop,
    // and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += FrameLoop::Current().DeltaTime()) {
        show(elapsed / seconds);
        co_await NextFrame();
        co_await _presenter.WaitIfImmobilized();
    }
    show(1);
}

Task<> EnemyCooldownAttackStrategy::Run() {
    _isActive = true;
    co_await Attack();
    if (_isActive)
        _presenter.SwitchState(EnemyStateType::TargetPlayer);
}

} // namespace brackwold
