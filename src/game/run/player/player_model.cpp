/*
 * Turns touch input into the hero's state, direction and movement, and fires the power-ups on each
 * tick in which shooting is allowed.
 */
#include "game/run/player/player_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_direction_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/input/i_touch_control_provider.h"

namespace brackwold {

void PlayerModel::Initialize() {
    const auto steer = [this](const TouchControlInfo& input) {
        const bool isMoving = !input.NormalizedDirection.IsZero();
        _state.Set(isMoving ? PlayerState::Walking : PlayerState::Idle);
        // Without input the last direction stays, so the hero keeps facing the way it went.
        if (isMoving)
            _direction.UpdateMovement(input.Angle, input.NormalizedDirection);
    };
    _control.TouchControlInfo().Subscribe(steer).AddTo(_disposer);
}

void PlayerModel::Tick() {
    if (MayShoot())
        _powerUps->TryShoot(_time.DeltaTime());
}

bool PlayerModel::MayShoot() const {
    if (_health.IsDead().Value())
        return false;
    const GameMode mode = _level.GameMode();
    const bool isPlayground = mode == GameMode::TestPlayground || mode == GameMode::HeroPlayground;
    // Playgrounds allow shooting with no enemy and no wave; other modes need both.
    return isPlayground || (_enemies->EnemyCount() > 0 && _level.WaveInProgress());
}

Vec2 PlayerModel::Movement() const {
    // Movement per second; PlayerPresenter multiplies it by the time step and the slow.
    return _control.TouchControlInfo().Value().NormalizedDirection * static_cast<float>(_speedStat.Value());
}

} // namespace brackwold
