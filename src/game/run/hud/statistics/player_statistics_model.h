#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/hud/statistics/i_player_statistics.h"

namespace brackwold {

class IGameEventsModel;

/// Sums up what the hero reports, and passes it on to the event bus. A new wave ends any stretch of moving or resting.
class PlayerStatisticsModel final : public IPlayerStatistics, public IPlayerStatisticsUpdater, public IInitializable {
public:
    void Initialize() override;

    float DistanceTraveled() const override { return _distanceTraveled; }
    float MaxMoveTimeWithoutStopping() const override { return _maxMoveTime; }
    float MaxStayStillTime() const override { return _maxStayStillTime; }
    float DamageReceivedTotal() const override { return _damageTotal; }
    float DamageReceivedLastWave() const override { return _damageLastWave; }

    void ReportMovement(float deltaDistance, float deltaTime) override;
    void ReportDamage(float damage) override;

private:
    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();

    float _moveTime = 0;
    float _stayStillTime = 0;
    float _distanceTraveled = 0;
    float _maxMoveTime = 0;
    float _maxStayStillTime = 0;
    float _damageTotal = 0;
    float _damageLastWave = 0;
};

} // namespace brackwold
