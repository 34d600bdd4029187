#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task_owner.h"
#include "game/run/statistics/i_share_run_statistics_model.h"

namespace brackwold {

class IBackendService;
class IDisposer;
class IEnvironmentProvider;
class ISocialModel;

/// Posts a run to the chat of the guild that the player's social document names. It lives as long as the savegame, so
/// that a run can be shared from the result panels and from the main screen alike.
class ShareRunStatisticsModel final : public IShareRunStatisticsModel, public TaskOwner {
public:
    bool IsInGuild() const override;
    Task<bool> ShareRun(GameStatisticsDTO snapshot) override;

private:
    ISocialModel& _social = Inject();
    IBackendService& _backend = Inject();
    const IEnvironmentProvider& _environment = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
