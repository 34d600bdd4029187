/*
 * Decides when the permission panel opens, from two sources: the collected one-time rewards of a
 * chapter and the opening of the notification settings. Both are passed over while the permission
 * is held. The first opens the panel after a delay, the second at once.
 */
#include "game/services/notifications/request_permission_trigger_model.h"

#include "base/lifetime/disposer.h"
#include "base/tasks/waits.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/services/notifications/notification_settings_panel.h"
#include "game/services/notifications/request_permission_panel.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

void RequestNotificationPermissionTriggerModel::Initialize() {
    // The lambda below keeps its own copy of this list, as it outlives Initialize. With triggers 3
    // and 7, chapter 3 opens the panel and chapter 4 does not.
    const std::vector<int> triggers = _config.NotificationPermissionChapterTriggers();
    _progress.Normal()
        .OnOneTimeRewardsCollected()
        .Filter([this, triggers](int chapter) {
            return !_connection.HasPermission() && std::ranges::find(triggers, chapter) != triggers.end();
        })
        .Subscribe([this] { OpenAfterDelay().Forget(); })
        .AddTo(_disposer);
    ForPanel<NotificationSettingsPanelView>(_panels.OnOpened())
        .Filter([this] { return !_connection.HasPermission(); })
        .Subscribe([this] { _panels.Open<RequestPushNotificationPermissionPanelView>(); })
        .AddTo(_disposer);
}

// The wait counts real time and is tied to the model's disposer.
Task<> RequestNotificationPermissionTriggerModel::OpenAfterDelay() {
    // Permission is not asked again after the wait.
    co_await AwaitSeconds(DelaySeconds, _disposer.Token(), TimeType::Real);
    _panels.Open<RequestPushNotificationPermissionPanelView>();
}

} // namespace brackwold
