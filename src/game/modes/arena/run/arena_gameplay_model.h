#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IArenaModeConfig;
class IBreakableItemSpawner;
class IGameEventsModel;
class IGameOverPanelTriggerModel;
class ILevelModel;
struct ArenaEventsConfig;

/// The rules of an arena stage, on top of an ordinary run: the kill goal ends the wave at once, a wave whose time
/// runs out first loses the stage, and one breakable item at a time waits on a timer. Other modes' runs are left
/// alone. The events configuration in force at the start holds for the whole run.
class ArenaGameplayModel final : public IInitializable {
public:
    void Initialize() override;

private:
    void WatchLostStage(int goal);
    void WatchGoal(int goal);
    void ScheduleBreakables(const ArenaEventsConfig& events);

    ILevelModel& _levelModel = Inject();
    IArenaModeConfig& _arenaModeConfig = Inject();
    IGameOverPanelTriggerModel& _gameOverPanelTriggerModel = Inject();
    IBreakableItemSpawner& _breakableItemSpawner = Inject();
    IGameEventsModel& _gameEventsModel = Inject();
    IDisposer& _disposer = Inject();

    float _nextSpawnTime = 0;
    bool _spawnScheduled = false;
};

} // namespace brackwold
