#include "game/online/cloud/cloud_sdk_service.h"

#include "base/tasks/waits.h"

namespace brackwold {

Task<std::string> CloudSdkService::Call(std::string name, std::string request) {
    co_await NextFrame();
    co_return _server.Call(name, request);
}

Task<IRemoteConfigClient::Values> CloudSdkService::Fetch() {
    co_await NextFrame();
    co_return _server.RemoteValues();
}

} // namespace brackwold
