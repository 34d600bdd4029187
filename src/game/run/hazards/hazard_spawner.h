#pragma once

#include "base/inject/container.h"
#include "base/tasks/task.h"
#include "game/run/modifiers/modifier_settings.h"

#include <limits>

namespace brackwold {

class IGameEventsModel;
class ILevelBackgroundPresenter;
class ILevelModel;
class IRandom;

/// The clock that all hazards share. If the run's modifiers name the hazard, it comes in volleys while the countdown
/// of a normal wave runs, and each wave begins with the longest pause.
class HazardSpawner : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    LevelDynamicHazardType Type() const { return _settings.Type; }
    /// Starts one now, enabled or not, and completes when it is gone.
    virtual Task<> SpawnOne() = 0;

protected:
    explicit HazardSpawner(LevelDynamicHazardType type);

    /// So many views are worth making ahead.
    int PoolSize() const { return _isEnabled ? _settings.SpawnCountMax : 0; }

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    ILevelBackgroundPresenter& _background = Inject();
    IRandom& _random = Inject();
    LevelDynamicHazardModifierSettings _settings;

private:
    void OnUpdate(float runTime);
    Task<> SpawnVolley();

    ILevelModel& _level = Inject();
    bool _isEnabled = false;
    float _nextShootTime = std::numeric_limits<float>::infinity();
};

} // namespace brackwold
