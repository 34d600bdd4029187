/*
 * Registers the online configs, the cloud service and the services around it in one container. The
 * only choice made is between an embedded cloud service and a remote one. Both are bound as
 * ICloudSdkService and IBundleStoreClient, so code that asks for these interfaces need not know
 * which one runs.
 */
#include "game/online/online_installer.h"

#include "engine/assets/config.h"
#include "game/app/game_options.h"
#include "game/app/logging/crash_report_logger.h"
#include "game/online/backend/backend_caller.h"
#include "game/online/backend/backend_service.h"
#include "game/online/backend_model.h"
#include "game/online/cloud/cloud_connection_provider.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/cloud/default_schedules.h"
#include "game/online/cloud/device_credential.h"
#include "game/online/cloud/remote_cloud_sdk_service.h"
#include "game/online/remote_config/remote_config_defaults.h"
#include "game/online/remote_config/remote_config_service.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/online/server_time_provider.h"
#include "game/online/user/ab_test_service.h"
#include "game/online/user/i_ad_consent_platform.h"
#include "game/online/user/push_messaging_service.h"
#include "game/online/user/user_consent_service.h"
#include "game/online/user/user_info_service.h"

namespace brackwold {

// The choice of cloud service is made while this runs, not when the service is first resolved, so
// GameOptions must already be bound; options added later do not change it.
void InstallBackend(Container& container) {
    BindConfig<ServerConfig>(container, "online/server");
    BindConfig<RemoteConfigDefaults>(container, "online/remote_config");
    BindConfig<DefaultSchedulesConfig>(container, "online/default_schedules");
    // The embedded service unless the host named a shared server.
    const GameOptions* options = container.TryResolve<GameOptions>();
    // Missing options and an empty address both select the embedded service. The remote one gets
    // the address as a constructor argument. IEmbeddedOperatorRights is bound here only with the
    // embedded service, so code that must run with either cannot count on it.
    if (options && !options->BackendUrl.empty())
        container.BindInterfacesAsSingleTo<RemoteCloudSdkService, ICloudSdkService, IBundleStoreClient>(
            options->BackendUrl);
    else
        container
            .BindInterfacesAsSingleTo<CloudSdkService, ICloudSdkService, IBundleStoreClient, IEmbeddedOperatorRights>();
    container.BindInterfacesAsSingleTo<CloudConnectionProvider, INetworkConnectionProvider>();
    container.BindInterfacesAsSingleTo<DeviceCredential>();
    // Made without waiting for something to ask for it, unlike the other bindings here.
    container.BindInterfacesAsSingleTo<CrashReportLogger>().NonLazy();
    container.BindInterfacesAsSingleTo<UserInfoService, IUserInfoService>();
    container.BindInterfacesAsSingleTo<LocalAdConsentPlatform, IAdConsentPlatform>();
    container.BindInterfacesAsSingleTo<UserConsentService>();
    container.BindInterfacesAsSingleTo<RemoteConfigService, IRemoteConfigService>();
    // One instance stands behind both interfaces, so what is changed through the cheat interface
    // is seen by those who use the ordinary one. The same holds for the two bindings with cheat
    // interfaces below.
    container.BindInterfacesAsSingleTo<AbTestService, IAbTestService, IAbTestCheatService>();
    container.BindInterfacesAsSingleTo<BackendCaller>();
    container.BindInterfacesAsSingleTo<BackendModel, IBackendModel, ICheatBackendModel>();
    container.BindInterfacesAsSingleTo<BackendService, IBackendService, ICheatBackendService>();
    container.BindInterfacesAsSingleTo<ServerTimeProvider, IServerTimeProvider>();
    container.BindInterfacesAsSingleTo<PushMessagingService, IPushMessagingService>();
    container.BindInterfacesAsSingleTo<ScheduleBundleLoader>();
    container.BindInterfacesAsSingleTo<AppInstallationsService>();
}

} // namespace brackwold
