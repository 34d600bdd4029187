/*
 * Builds the embedded server's settings for this device and answers remote config and bundle
 * requests from that server, each after a wait for the next frame. Tick drives the session, which
 * hands out waiting snapshots and then polls the server.
 */
#include "game/online/cloud/cloud_sdk_service.h"

#include "base/files/i_file_system.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "engine/device/store_platform.h"

namespace brackwold {

// Runs while the service's members are still being built, so it works only from its arguments.
ServerConfig CloudSdkService::OfThisDevice(const ServerConfig& settings, IStorePlatform* store,
                                           const DefaultSchedulesConfig& schedules) {
    ServerConfig config = settings;
    if (config.DefaultSchedules.empty())
        config.DefaultSchedules = schedules.Bundles;
    try {
        if (store && config.StoreReceiptKey.empty())
            config.StoreReceiptKey = store->ReceiptPublicKey();
    } catch (const FileError& error) {
        // Then no receipt passes, and purchases wait at the store until a later start.
        LogWarning("The store's key could not be read: {}", error.what());
    }
    return config;
}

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
    // With nobody signed in this does nothing, so the grant has to follow a sign-in.
    if (const CloudUser* user = _signIn.CurrentUser())
        _server.AddOperator(user->UserId);
}

} // namespace brackwold
