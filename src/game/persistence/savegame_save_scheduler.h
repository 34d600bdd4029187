#pragma once

#include "base/inject/inject.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class IDispatcher;
class IGameEventsModel;
class ISavegameService;
class ITransactionProcessor;

/// Decides when the savegame is written, so that features need not. A run is saved between its waves and never by the
/// clock, which would cost a frame in mid-fight.
class SavegameSaveScheduler final : public IInitializable {
public:
    static constexpr double SaveIntervalInSeconds = 60;
    /// Frames without a wave or a transaction after which what they changed is written. A bulk merge publishes a few
    /// frames apart, and costs one save; a save of a full inventory costs several milliseconds.
    static constexpr int QuietFrames = 4;

    void Initialize() override;

private:
    void FollowScene(SceneIndex scene);

    IDisposer& _disposer = Inject();
    ISavegameService& _savegame = Inject();
    ISceneManagementService& _scenes = Inject();
    IDispatcher& _dispatcher = Inject();
    IGameEventsModel& _events = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Unscaled, _disposer);
};

} // namespace brackwold
