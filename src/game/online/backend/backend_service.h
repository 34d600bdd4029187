#pragma once

#include "base/inject/inject.h"
#include "game/online/backend/i_backend_service.h"

namespace brackwold {

class BackendCaller;

/// The catalogue of operations: each says how its function is called, and leaves the rest to the caller.
class BackendService final : public IBackendService {
public:
    bool UseProductionServerSettings() const override { return _useProduction; }
    void SetUseProductionServerSettings(bool value) override { _useProduction = value; }

    Task<BackendResult<ServerSettingsResponse>> GetServerSettings(CancellationToken token) override;

private:
    BackendCaller& _caller = Inject();
    bool _useProduction = false;
};

} // namespace brackwold
