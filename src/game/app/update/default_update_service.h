#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/app/update/i_update_service.h"

namespace brackwold {

class IBackendModel;
class IPanelManagementService;
class ISceneManagementService;
struct AppConfig;
struct ReleaseDto;

/// For platforms whose store cannot update the game from inside it: tells the player of a newer build, once a launch.
class DefaultUpdateService final : public IUpdateService, public IInitializable, public TaskOwner {
public:
    void Initialize() override;
    UpdatePriorityType UpdatePriority() const override { return _priority; }

private:
    void Compare(const ReleaseDto& release);
    bool CanShowPanel() const;
    Task<> ShowPanel();

    IDisposer& _disposer = Inject();
    IBackendModel& _backend = Inject();
    IPanelManagementService& _panels = Inject();
    ISceneManagementService& _scenes = Inject();
    const AppConfig& _config = Inject();
    UpdatePriorityType _priority = UpdatePriorityType::Flexible;
    bool _wasShown = false;
};

} // namespace brackwold
