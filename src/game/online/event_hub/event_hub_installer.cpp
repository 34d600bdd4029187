/*
 * Binds the event hub and the notices of the events into a container. InstallEventNotices covers
 * badges, inbox messages and push notifications, and calls InstallEventBadges itself;
 * InstallEventHub adds the order, the combined badge and the panel. The two sides meet through
 * IFeatureNotificationModel, under which the badges are bound and which the hub's notification
 * model collects.
 */
#include "game/online/event_hub/event_hub_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/online/event_hub/event_badges.h"
#include "game/online/event_hub/event_hub_notification_model.h"
#include "game/online/event_hub/event_hub_order_model.h"
#include "game/online/event_hub/event_hub_panel_presenter.h"
#include "game/online/event_hub/event_push_notifications.h"
#include "game/online/event_hub/feature_inbox_messages.h"
#include "game/online/event_hub/meta_event_push_notifications.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

// Includes the badges, so a container set up here needs no call of InstallEventBadges of its own.
// A second set would repeat the game modes, which EventHubNotificationModel does not accept.
void InstallEventNotices(Container& container) {
    InstallEventBadges(container);
    // The inbox messages share one cheat interface, so they can be reached together through it as
    // well as by their own interfaces.
    container.BindInterfacesAsSingleTo<AdventureInboxMessageModel, ICheatAbstractFeatureInboxMessage>();
    container.BindInterfacesAsSingleTo<ArenaInboxMessageModel, ICheatAbstractFeatureInboxMessage>();
    container.BindInterfacesAsSingleTo<BossDungeonInboxMessageModel, ICheatAbstractFeatureInboxMessage>();
    container.BindInterfacesAsSingleTo<DungeonInboxMessageModel, ICheatAbstractFeatureInboxMessage>();
    container.BindInterfacesAsSingleTo<NewYearsBoostInboxMessageModel, ICheatAbstractFeatureInboxMessage>();
    container.BindInterfacesAsSingleTo<ArenaEventPushNotification>();
    container.BindInterfacesAsSingleTo<AdventureEventPushNotification>();
    container.BindInterfacesAsSingleTo<DungeonEventPushNotification>();
    container.BindInterfacesAsSingleTo<BossDungeonEventPushNotification>();
    BindConfig<GamePushNotificationsConfig>(container, "online/event_push_notifications");
    container.BindInterfacesAsSingleTo<EndlessTreasureRoadPushNotificationModel>();
    container.BindInterfacesAsSingleTo<LuckyDrawPushNotificationModel>();
    container.BindInterfacesAsSingleTo<LuckyWheelMegaPushNotificationModel>();
    container.BindInterfacesAsSingleTo<LuckyWheelNormalPushNotificationModel>();
    container.BindInterfacesAsSingleTo<OfferListPushNotificationModel>();
    container.BindInterfacesAsSingleTo<NewYearsBoostPushNotificationModel>();
}

// Each badge is bound under the shared interface as well. A new badge must be added here to count
// in the hub's badge, and needs a game mode that no other badge uses.
void InstallEventBadges(Container& container) {
    container.BindInterfacesAsSingleTo<ArenaNotificationModel, IFeatureNotificationModel>();
    container.BindInterfacesAsSingleTo<AdventureNotificationModel, IFeatureNotificationModel>();
    container.BindInterfacesAsSingleTo<GuildMissionNotificationModel, IFeatureNotificationModel>();
    container.BindInterfacesAsSingleTo<DungeonNotificationModel, IFeatureNotificationModel>();
    container.BindInterfacesAsSingleTo<BossDungeonNotificationModel, IFeatureNotificationModel>();
}

// Binds no badges itself: the notification model takes those that the container can supply, so
// they have to be installed for the hub's badge to light.
void InstallEventHub(Container& container) {
    container.BindInterfacesAsSingleTo<EventHubOrderModel, IEventHubOrderModel>();
    container.BindInterfacesAsSingleTo<EventHubNotificationModel, IEventHubNotificationModel>();
    BindPanel<EventHubPanelPresenter>(container, "online/event_hub/panel");
}

} // namespace brackwold
