/*
 * Startles an enemy that sees the hero near, then sends it fleeing with two loops running beside
 * the flight: one spills gold, the other watches whether the enemy can be seen. The flight spans
 * several states, so Cancel lets its own switches pass and stops the loops on any other. The
 * watcher ends it, either by returning the enemy to the chase or by letting it die.
 */
#include "game/enemies/attacks/enemy_run_away_attack_strategy.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/loot_goblin/loot_goblin_config.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

bool EnemyRunAwayAttackStrategy::CanPerformAttack() const {
    const float radius = _config.RunAway.Radius;
    return _view.IsVisible() && DistanceSquared(_hero.Position(), _view.Position()) < radius * radius;
}

void EnemyRunAwayAttackStrategy::Cancel(EnemyStateType newState) {
    // The flight itself switches to these two.
    if (newState == EnemyStateType::RunFromPlayer || newState == EnemyStateType::Idle)
        return;
    // This is the only thing that ends the gold loop. A switch to Attack gets here too, so the
    // loops of an earlier flight do not run on beside a new one.
    StopTasks();
    SetStartled(false);
}

Task<> EnemyRunAwayAttackStrategy::RunAway() {
    _view.SetAnimation(EnemyAnimationType::Idle);
    SetStartled(true);
    co_await AwaitSeconds(_config.RunAway.RunAwayDelay);
    co_await _presenter.WaitIfImmobilized();

    _view.SetAnimation(EnemyAnimationType::Walk);
    // Must be undone by hand, because Cancel ignores the switch to RunFromPlayer that follows.
    SetStartled(false);
    _presenter.SwitchState(EnemyStateType::RunFromPlayer);
    SpillGold().Forget();
    WatchOutOfSight().Forget();
}

Task<> EnemyRunAwayAttackStrategy::SpillGold() {
    const Vec2 interval = _lootGoblin.GoldDropVfxInterval;
    while (true) {
        _presenter.AnimateGoldDrop();
        co_await AwaitSeconds(_random.Range(interval.X, interval.Y));
    }
}

Task<> EnemyRunAwayAttackStrategy::WatchOutOfSight() {
    const EnemyRunAwaySettings& settings = _config.RunAway;
    // One count serves both timeouts. With 2 seconds to start waiting and 5 to disappear, the
    // enemy idles after 2 seconds unseen and dies after 3 more; being seen while it still runs
    // sets the count back to 0.
    for (float unseen = 0; unseen < settings.OutOfScreenDisappearTimeout;) {
        co_await NextFrame();
        // Idle serves as the mark that the wait has begun, so the switch to it below happens once.
        const bool isWaiting = _presenter.State() == EnemyStateType::Idle;
        if (isWaiting && _view.IsVisible()) {
            _view.SetAnimation(EnemyAnimationType::Walk);
            _presenter.SwitchState(EnemyStateType::TargetPlayer);
            co_return;
        }
        unseen = _view.IsVisible() ? 0 : unseen + FrameLoop::Current().DeltaTime();
        if (!isWaiting && unseen >= settings.OutOfScreenStartWaitForPlayerTimeout) {
            _view.SetAnimation(EnemyAnimationType::Idle);
            _presenter.SwitchState(EnemyStateType::Idle);
        }
    }
    // Marked dead first, so that whatever handles the switch to Die already finds the model dead.
    _presenter.Model().SetDead();
    _presenter.SwitchState(EnemyStateType::Die);
}

void EnemyRunAwayAttackStrategy::SetStartled(bool isStartled) {
    _view.SetPinned(isStartled);
    _view.SetWarningCircleVisible(isStartled);
}

} // namespace brackwold
