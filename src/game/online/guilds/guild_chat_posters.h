#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"

namespace brackwold {

class IBackendService;
class IBattlePassPersistence;
class IDisposer;
class IGuildModel;
class ILogger;
class IProgressPersistence;

/// Tells the guild once that the player bought the premium pass, so that members can claim its gift. Outside a guild
/// nothing is posted, and joining later does not post it either.
class GuildBattlePassMessageModel final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    Task<> Post();

    IBattlePassPersistence& _battlePass = Inject();
    IGuildModel& _guild = Inject();
    IBackendService& _backend = Inject();
    IDisposer& _disposer = Inject();
};

/// Announces a newly reached area to the guild, the normal mode's before the hard mode's, one a start of the main
/// screen; a mark stays until its post succeeds. Areas reached outside a guild are forgotten.
class GuildNewAreaMessageModel final : public IInitializable, public TaskOwner {
public:
    GuildNewAreaMessageModel();

    void Initialize() override;

private:
    Task<> Act();

    IProgressPersistence& _progress = Inject();
    IGuildModel& _guild = Inject();
    IBackendService& _backend = Inject();
    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
