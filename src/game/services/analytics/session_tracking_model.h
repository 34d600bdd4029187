#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class IAnalyticsPersistence;
class IAnalyticsService;
class IDispatcher;
class ISavegameService;
class ITimeProvider;
struct AnalyticsConfig;

/// Numbers the play sessions. A return after the time-out begins a new one, once the player has stayed the minimum
/// time; a new savegame begins session 1 at once. While the player is present, every save and the pause move the
/// time-out's anchor to now.
class SessionTrackingModel final : public IInitializable {
public:
    void Initialize() override;

private:
    void OnPause(bool paused);
    void Return();
    void UpdateTimeout();

    IAnalyticsService& _analytics = Inject();
    IAnalyticsPersistence& _persistence = Inject();
    const AnalyticsConfig& _config = Inject();
    const ITimeProvider& _time = Inject();
    ISavegameService& _savegames = Inject();
    const IDispatcher& _dispatcher = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _returnTimer = _timers.Create(TimeType::Real, _disposer);
    bool _isInSession = false;
};

} // namespace brackwold
