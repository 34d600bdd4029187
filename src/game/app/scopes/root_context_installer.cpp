/*
 * Fills the container at the top of the tree: the savegame scope is its child, and the main screen
 * or the run a child of that. What is installed here therefore stays through scene switches and
 * savegame reloads. Anything a scene leaves behind in these services has to be cleared explicitly,
 * which SceneManagementService does between two scenes.
 */
#include "game/app/app_installer.h"
#include "game/app/logging/transient_logger.h"
#include "game/app/scopes/context_installers.h"
#include "game/app/time/time_installer.h"
#include "game/app/update/update_installer.h"
#include "game/devtools/devtools_installer.h"
#include "game/economy/economy_installer.h"
#include "game/enemies/enemy_installer.h"
#include "game/localisation/localisation_installer.h"
#include "game/modes/arena/arena_installer.h"
#include "game/modes/boss_event/boss_event_installer.h"
#include "game/online/auth/auth_installer.h"
#include "game/online/cloud_save/cloud_save_installer.h"
#include "game/online/online_installer.h"
#include "game/pending/pending_installer.h"
#include "game/persistence/persistence_installer.h"
#include "game/powerups/power_ups_installer.h"
#include "game/run/hud/camera/camera_installer.h"
#include "game/run/player/heroes/hero_installer.h"
#include "game/services/ads/ads_installer.h"
#include "game/services/analytics/analytics_installer.h"
#include "game/services/crash_reports/crash_reports_installer.h"
#include "game/services/purchases/store_installer.h"
#include "game/services/rate_us/rate_us_installer.h"
#include "game/services/settings/settings_installer.h"
#include "game/ui/ui_installer.h"

namespace brackwold {

void InstallRootContext(Container& container) {
    InstallLogging(container);
    InstallPowerUpConfigs(container);
    InstallHeroConfigs(container);
    InstallEnemyConfigs(container);
    InstallCameras(container);
    InstallEconomyConfigs(container);
    InstallRateUsConfig(container);
    InstallBossEventConfig(container);
    InstallArenaConfig(container);
    InstallPlatform(container);
    InstallTime(container);
    InstallCoreServices(container);
    // A switch closes all panels twice: before the old scopes end, while those who opened them
    // still exist, and again a frame later with the other resets.
    InstallPanels(container);
    InstallStore(container);
    InstallCrashReports(container);
    InstallBackend(container);
    InstallAuthentication(container);
    InstallCrashReportSender(container);
    InstallUpdateService(container);
    // The service has to outlast the savegame scope, since SceneManagementService, which works
    // across scopes, asks it to save before the playable scope ends.
    InstallSavegameService(container);
    InstallCloudSaveService(container);
    InstallGenericMessages(container);
    InstallStorageNotices(container);
    // Blocks set by a scene would outlive it, so each switch clears both kinds before the next
    // scene loads.
    InstallRaycastBlockers(container);
    InstallDeviceServices(container);
    InstallAds(container);
    InstallAttribution(container);
    InstallLocalisation(container);
    InstallPerformanceMode(container);
    InstallPending(container, PendingScope::Root);
    InstallRootCheats(container);
}

} // namespace brackwold
