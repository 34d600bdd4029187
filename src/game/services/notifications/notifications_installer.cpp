/*
 * Binds the notification settings panel with the pool for its switches, the panel that asks for
 * permission, and the model that opens the latter.
 */
#include "game/services/notifications/notifications_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/services/notifications/notification_settings_panel.h"
#include "game/services/notifications/request_permission_panel.h"
#include "game/services/notifications/request_permission_trigger_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallNotificationSettings(Container& container) {
    BindViewPool<NotificationSettingsToggleItemView>(container, "services/notifications/toggle");
    BindPanel<NotificationSettingsPanelPresenter>(container, "services/notifications/settings_panel");
    BindPanel<RequestPushNotificationPermissionPanelPresenter>(container, "services/notifications/request_panel");
    // NonLazy creates the model without waiting for someone to ask for it, as its whole work lies
    // in the subscriptions that it makes in Initialize.
    container.BindInterfacesAsSingleTo<RequestNotificationPermissionTriggerModel>().NonLazy();
}

} // namespace brackwold
