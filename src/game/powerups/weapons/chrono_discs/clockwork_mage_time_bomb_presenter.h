#pragma once

#include "base/inject/container.h"

namespace brackwold {

class IEnemyDeathExplosionPresenter;
class IGameEventsModel;

/// Turns each clockwork bomb that goes off on an enemy into a blast that hurts its neighbours.
class ClockworkMageTimeBombPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    IGameEventsModel& _gameEventsModel = Inject();
    IEnemyDeathExplosionPresenter& _explosions = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
