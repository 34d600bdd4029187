/*
 * Adds up the hero's movement and damage, and publishes each report once the totals include it.
 */
#include "game/run/hud/statistics/player_statistics_model.h"

#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void PlayerStatisticsModel::Initialize() {
    // Only the running values restart; the maxima and totals go on.
    _events.OnWaveStarted().Subscribe([this] { _moveTime = _stayStillTime = _damageLastWave = 0; }).AddTo(_disposer);
}

void PlayerStatisticsModel::ReportMovement(float deltaDistance, float deltaTime) {
    // Each branch ends the other's stretch: 2 seconds of moving, one still step and 1 more second
    // of moving leave a maximum of 2, not 3.
    if (deltaDistance > 0) {
        _stayStillTime = 0;
        _moveTime += deltaTime;
        _maxMoveTime = std::max(_maxMoveTime, _moveTime);
        _distanceTraveled += deltaDistance;
    } else {
        _moveTime = 0;
        _stayStillTime += deltaTime;
        _maxStayStillTime = std::max(_maxStayStillTime, _stayStillTime);
    }
    _events.OnPlayerMovementUpdated().OnNext({deltaDistance, _distanceTraveled, _maxMoveTime, _maxStayStillTime});
}

void PlayerStatisticsModel::ReportDamage(float damage) {
    _damageTotal += damage;
    _damageLastWave += damage;
    _events.OnPlayerDamaged().OnNext(damage);
}

} // namespace brackwold
