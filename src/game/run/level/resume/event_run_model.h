#pragma once

#include "base/reactive/subject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/level/i_run_resume_model.h"

namespace brackwold {

class IAdService;
class ILevelModel;
class ILogger;
class IProgressPersistence;
class IReshuffleLevelUpModel;

/// Stores the run before each ad, and in the modes that are one long wave also every two minutes.
class EventRunModel final : public IEventRunModel, public IInitializable {
public:
    void Initialize() override;
    Observable<bool> CheckPointReached() const override { return _checkpointReached; }

private:
    void KeepLastSnapshot();
    void Checkpoint(bool isSilent);

    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    IAdService& _ads = Inject();
    ILevelModel& _level = Inject();
    IProgressPersistence& _progress = Inject();
    IRunResumeModel& _resume = Inject();
    ICountdownTimerFactory& _timers = Inject();
    Lazy<IReshuffleLevelUpModel> _reshuffles;
    ICountdownTimer& _timer = _timers.Create(TimeType::Scaled, _disposer);
    Subject<bool> _checkpointReached;
};

} // namespace brackwold
