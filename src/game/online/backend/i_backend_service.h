#pragma once

#include "backend/protocol/server_settings.h"
#include "base/tasks/task.h"
#include "game/online/backend/backend_result.h"

namespace brackwold {

/// The backend's functions. Only the caller's own cancellation ends one without a result.
class IBackendService {
public:
    virtual ~IBackendService() = default;

    /// Lets a debug build read from the production backend.
    virtual bool UseProductionServerSettings() const = 0;
    virtual void SetUseProductionServerSettings(bool value) = 0;

    virtual Task<BackendResult<ServerSettingsResponse>> GetServerSettings(CancellationToken token) = 0;
};

} // namespace brackwold
