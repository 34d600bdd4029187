#pragma once

#include "base/inject/inject.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

namespace brackwold {

/// The network counts as up while the backend answers: the game's own service always does, and a shared server from
/// the first request that gets through until one fails to.
class CloudConnectionProvider final : public INetworkConnectionProvider {
public:
    const ReactiveProperty<bool>& IsConnected() const override { return _cloud.IsReachable(); }

private:
    const ICloudSdkService& _cloud = Inject();
};

} // namespace brackwold
