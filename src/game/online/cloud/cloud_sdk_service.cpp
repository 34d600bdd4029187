#include "game/online/cloud/cloud_sdk_service.h"

#include "base/tasks/waits.h"

namespace brackwold {

Task<IRemoteConfigClient::Values> CloudSdkService::Fetch() {
    co_await NextFrame();
    co_return _server.RemoteValues();
}

void CloudSdkService::Tick() {
    _session.Tick();
}

void CloudSdkService::GrantOperator() {
    if (const CloudUser* user = _signIn.CurrentUser())
        _server.AddOperator(user->UserId);
}

} // namespace brackwold
