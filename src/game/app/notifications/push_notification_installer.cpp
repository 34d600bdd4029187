/*
 * Registers the notification classes with the container, so that the scheduler reaches the
 * service, and the service the connection and the storage, through their interfaces.
 */
#include "game/app/notifications/push_notification_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "game/app/notifications/permission_card.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/app/notifications/push_notification_scheduler.h"
#include "game/app/notifications/push_notification_service.h"
#include "game/app/notifications/push_notification_storage.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallPushNotifications(Container& container) {
    // Bound as the concrete type, because the factory, the scheduler and the connection each take
    // a PushNotificationConfig reference.
    BindConfig<PushNotificationConfig>(container, "app/push_notifications");
    BindPanel<PermissionCardPresenter>(container, "app/notifications/permission_card");
    // The service knows the connection by this interface alone, so this line decides what device
    // side it talks to.
    container.BindInterfacesAsSingleTo<LocalPushNotificationConnection, IPushNotificationConnection>();
    container.BindInterfacesAsSingleTo<PushNotificationFactory, IPushNotificationFactory>();
    container.BindInterfacesAsSingleTo<PushNotificationStorage, IPushNotificationStorage>();
    container.BindInterfacesAsSingleTo<PushNotificationService, IPushNotificationService>();
    container.BindInterfacesAsSingleTo<PushNotificationScheduler, IPushNotificationScheduler>();
}

} // namespace brackwold
