#include "backend/backend_server.h"

#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"

namespace brackwold {

BackendServer::BackendServer(const IClock& clock, ServerConfig config) : _clock(clock), _config(std::move(config)) {
    AddFunction(BackendFunctions::RetrieveServerSettings,
                [this](const BackendRequest&) { return RetrieveServerSettings(); });
}

std::string BackendServer::Call(std::string_view name, std::string_view request) const {
    const Function* function = _functions.Find(name);
    if (!function)
        throw FunctionsError(CallableStatusCode::NotFound);
    try {
        return (*function)(ParseRecord<BackendRequest>(request));
    } catch (const FunctionsError&) {
        throw;
    } catch (const DataError&) {
        throw FunctionsError(CallableStatusCode::InvalidArgument);
    } catch (const std::exception&) {
        LogException(name);
        throw FunctionsError(CallableStatusCode::Internal);
    }
}

std::string BackendServer::RetrieveServerSettings() const {
    BackendResponseDTO<ServerSettingsResponse> response;
    response.Success = true;
    response.Data.ReleaseDto = _config.Release;
    response.Data.TimeLimitedEventDto = _config.TimeLimitedEvent;
    response.Data.ServerTime = _clock.UtcNow().ToUnixTimeMilliseconds();
    return Serialize(response);
}

} // namespace brackwold
