#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class CrashReportQueue;
class IAuthenticationService;
class IBackendService;

/// Sends the queued crash reports, oldest first, while the player is signed in: to the shared server when one is
/// joined, else to the game's own service, which keeps them in its database. A report leaves the queue once the
/// service has it; one that the service refuses as malformed leaves it too, as sending it again would change nothing.
/// Any other failure is tried again after 30 s, then twice as long each time, up to ten minutes. A report sent twice,
/// as after a crash before its file went, is kept once.
class CrashReportSender final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    void Wake();
    Task<> SendQueued();

    CrashReportQueue& _queue = Inject();
    IBackendService& _backend = Inject();
    IAuthenticationService& _authentication = Inject();
    IDisposer& _disposer = Inject();
    bool _isSending = false;
    int _failures = 0;
};

} // namespace brackwold
