#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"

namespace brackwold {

class IDisposer;
class IPanelManagementService;
class IProgressPersistence;
class IPushNotificationConnection;
struct PushNotificationConfig;

/// Offers the permission at the configured chapters' first wins, and whenever the notification settings open without
/// it.
class RequestNotificationPermissionTriggerModel final : public IInitializable, public TaskOwner {
public:
    static constexpr float DelaySeconds = 3;

    void Initialize() override;

private:
    Task<> OpenAfterDelay();

    IProgressPersistence& _progress = Inject();
    const PushNotificationConfig& _config = Inject();
    IPanelManagementService& _panels = Inject();
    const IPushNotificationConnection& _connection = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
