#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IAnalyticsService;
class IGameEventsModel;
class ILevelModel;
class IPowerUpSelectionModel;
class IPowerUpsPool;

/// Reports the first undisturbed moment past the middle of each wave, with the weapons that are firing.
class LevelPerformanceMarkerSender final : public IInitializable {
public:
    void Initialize() override;

private:
    void WatchWave();
    void Send();

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    IAnalyticsService& _analytics = Inject();
    Lazy<IPowerUpSelectionModel> _selection;
    Lazy<IPowerUpsPool> _powerUps;
};

} // namespace brackwold
