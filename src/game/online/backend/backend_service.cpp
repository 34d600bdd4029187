#include "game/online/backend/backend_service.h"

#include "game/online/backend/backend_caller.h"

namespace brackwold {

Task<BackendResult<ServerSettingsResponse>> BackendService::GetServerSettings(CancellationToken token) {
    return _caller.Call<ServerSettingsResponse>(
        {.Function = BackendFunctions::RetrieveServerSettings, .UseProduction = _useProduction}, std::nullopt, token);
}

} // namespace brackwold
