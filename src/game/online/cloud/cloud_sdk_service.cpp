#include "game/online/cloud/cloud_sdk_service.h"

#include "base/tasks/waits.h"

namespace brackwold {

Task<IRemoteConfigClient::Values> CloudSdkService::Fetch() {
    co_await NextFrame();
    co_return _server.RemoteValues();
}

Task<std::string> CloudSdkService::Download(std::string uri) {
    co_await NextFrame();
    std::optional<std::string> bundle = _server.Bundle(uri);
    if (!bundle)
        throw FunctionsError(CallableStatusCode::NotFound);
    co_return *std::move(bundle);
}

void CloudSdkService::Tick() {
    _session.Tick();
}

void CloudSdkService::GrantOperator() {
    if (const CloudUser* user = _signIn.CurrentUser())
        _server.AddOperator(user->UserId);
}

} // namespace brackwold
