#include "game/enemies/attacks/enemy_cooldown_attack_strategy.h"

#include "base/frame/frame_loop.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

bool EnemyCooldownAttackStrategy::CanPerformAttack() const {
    return !_isActive && _cooldownLeft <= 0 && _view.IsVisible() &&
           DistanceSquared(_hero.Position(), _view.Position()) < _radiusSqr;
}

void EnemyCooldownAttackStrategy::Cancel(EnemyStateType) {
    if (!std::exchange(_isActive, false))
        return;
    StopTasks();
    _cooldownLeft = _cooldown;
    Restore();
}

void EnemyCooldownAttackStrategy::LateTick() {
    _cooldownLeft -= FrameLoop::Current().DeltaTime();
}

Task<> EnemyCooldownAttackStrategy::Run() {
    _isActive = true;
    co_await Attack();
    if (_isActive)
        _presenter.SwitchState(EnemyStateType::TargetPlayer);
}

} // namespace brackwold
