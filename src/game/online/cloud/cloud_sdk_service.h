#pragma once

#include "backend/backend_server.h"
#include "backend/store/sqlite_store.h"
#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/online/cloud/baked_bundles.h"
#include "game/online/cloud/default_schedules.h"
#include "game/online/cloud/embedded_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/cloud/i_embedded_operator_rights.h"
#include "game/online/schedule/i_bundle_store_client.h"

namespace brackwold {

class Assets;
class IStorePlatform;
class IEntropy;
class IFileSystem;

/// Runs the backend inside the game's own process, on `backend.sqlite` in the data folder. Every answer comes on a
/// later frame, so that no caller comes to rely on one that a network could not give; listeners hear their snapshots
/// in the update of a later frame too. The service's jobs run on the game's clock as it passes.
class CloudSdkService final : public ICloudSdkService,
                              public IRemoteConfigClient,
                              public IBundleStoreClient,
                              public IEmbeddedOperatorRights,
                              public ITickable,
                              public TaskOwner {
public:
    static constexpr const char* DatabaseFile = "backend.sqlite";

    bool IsInitialized() const override { return true; }
    /// It runs in this process.
    const ReactiveProperty<bool>& IsReachable() const override { return AlwaysTrueProperty(); }
    IRealtimeDatabaseClient* Database() override { return &_database; }
    ISignInClient* SignIn() override { return &_signIn; }
    IRemoteConfigClient* RemoteConfig() override { return this; }
    IFunctionsClient* Functions() override { return &_functions; }
    IDocumentStoreClient* DocumentStore() override { return &_documents; }
    ICrashReportClient* CrashReports() override { return &_crashReports; }

    Task<Values> Fetch() override;
    /// The service's own bundles only, by their uri.
    Task<std::string> Download(std::string uri) override;

    void Tick() override;

    /// Gives the signed-in account the operators' rights in this service, for the game's own tools (the playtest's
    /// schedule step, the debug builds' menu). The shared server takes its operators from its settings alone.
    void GrantOperator() override;
    /// The service's rows, for the operators' tools that the game's own tests play.
    IBackendStore& Store() { return _store; }
    /// The service itself, for the game's own tests that play other devices of an account.
    BackendServer& Server() { return _server; }
    /// The sign-in that the game's clients send, for the game's own tests that play a token the service gave earlier.
    EmbeddedSession& Session() { return _session; }

private:
    static ServerConfig OfThisDevice(const ServerConfig& settings, IStorePlatform* store,
                                     const DefaultSchedulesConfig& schedules);

    const IClock& _clock = Inject();
    IEntropy& _entropy = Inject();
    IFileSystem& _files = Inject();
    const ServerConfig& _settings = Inject();
    IStorePlatform* _storePlatform = InjectOptional();
    const DefaultSchedulesConfig& _defaultSchedules = Inject();
    /// With the public key of the device's store, which the embedded service checks receipts against, and the game's
    /// own schedule entries, which the service holds from its first start.
    ServerConfig _config = OfThisDevice(_settings, _storePlatform, _defaultSchedules);
    ICrashReportClient& _crashReports = Inject();
    const Assets& _assets = Inject();
    BakedBundles _bundles{_assets};
    SqliteStore _store{_files, DatabaseFile, _clock};
    BackendServer _server{_clock, _entropy, _store, _config, &_bundles};
    EmbeddedSession _session{_server};
    EmbeddedSignInClient _signIn{_session};
    EmbeddedFunctionsClient _functions{_session};
    EmbeddedDatabaseClient _database{_session};
    EmbeddedDocumentStoreClient _documents{_session};
};

} // namespace brackwold
