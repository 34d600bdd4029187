/*
 * Registers the analytics classes with the injection container, where they find each other. One
 * function binds what outlives a savegame: the log, the local platforms, the device id and the
 * sender. Another binds the configuration, record and models of one savegame. The two for ads
 * differ only in the model they bind.
 */
#include "game/services/analytics/analytics_installer.h"

#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/services/analytics/analytics_event_log.h"
#include "game/services/analytics/analytics_event_sender.h"
#include "game/services/analytics/analytics_persistence.h"
#include "game/services/analytics/analytics_platforms.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/logged_days_tracking_model.h"
#include "game/services/analytics/session_tracking_model.h"
#include "game/services/analytics/tracking_models.h"

namespace brackwold {

void InstallAttribution(Container& container) {
    // The platforms append to the same log that the sender subscribes to. With a second instance,
    // the sender would not hear of lines appended to the other.
    container.BindInterfacesAsSingleTo<AnalyticsEventLog>();
    container.BindInterfacesAsSingleTo<LocalAnalyticsPlatform, IAnalyticsPlatform>();
    container.BindInterfacesAsSingleTo<LocalAttributionPlatform, IAttributionPlatform>();
    container.BindInterfacesAsSingleTo<LocalAttributionService, IAttributionService>();
    // Nobody calls the sender to send: after Initialize it is driven by the log, the sign-in and
    // the dispatcher.
    container.BindInterfacesAsSingleTo<AnalyticsEventSender>();
}

void InstallGameplayAdsTracking(Container& container) {
    container.BindInterfacesAsSingleTo<GameplayAdsTrackingModel>();
}

void InstallMainScreenAdsTracking(Container& container) {
    container.BindInterfacesAsSingleTo<MainScreenAdsTrackingModel>();
}

void InstallAnalytics(Container& container) {
    BindConfig<AnalyticsConfig>(container, "services/analytics");
    // AnalyticsPersistence takes this record by reference when it is constructed and changes it in
    // place.
    BindSavegame<AnalyticsSavegame>(container);
    container.BindInterfacesAsSingleTo<AnalyticsPersistence, IAnalyticsPersistence>();
    container.BindInterfacesAsSingleTo<AnalyticsService, IAnalyticsService>();
    container.BindInterfacesAsSingleTo<TransactionTrackingModel>();
    container.BindInterfacesAsSingleTo<SessionTrackingModel>();
    container.BindInterfacesAsSingleTo<LoggedDaysTrackingModel, ILoggedDaysTrackingModel>();
}

} // namespace brackwold
