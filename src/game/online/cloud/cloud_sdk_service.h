#pragma once

#include "backend/backend_server.h"
#include "base/inject/inject.h"
#include "game/online/cloud/i_cloud_sdk_service.h"

namespace brackwold {

/// Runs the backend inside the game's own process. It answers a frame later, so that no caller comes to rely on an
/// answer that a network could not give.
class CloudSdkService final : public ICloudSdkService,
                              public IFunctionsClient,
                              public IRemoteConfigClient,
                              public TaskOwner {
public:
    bool IsInitialized() const override { return true; }
    IRealtimeDatabaseClient* Database() override { return nullptr; }
    ISignInClient* SignIn() override { return nullptr; }
    IRemoteConfigClient* RemoteConfig() override { return this; }
    IFunctionsClient* Functions() override { return this; }
    IDocumentStoreClient* DocumentStore() override { return nullptr; }
    ICrashReportClient* CrashReports() override { return &_crashReports; }

    Task<std::string> Call(std::string name, std::string request) override;
    Task<Values> Fetch() override;

private:
    const IClock& _clock = Inject();
    const ServerConfig& _config = Inject();
    ICrashReportClient& _crashReports = Inject();
    BackendServer _server{_clock, _config};
};

} // namespace brackwold
