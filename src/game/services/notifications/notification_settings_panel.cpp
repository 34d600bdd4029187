/*
 * Fills the notification settings with a switch for each kind on offer and carries changes both
 * ways between the switches and the notification service. Values that come from the service are
 * set without notifying, so that showing a state does not count as the player changing it.
 */
#include "game/services/notifications/notification_settings_panel.h"

#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/app/platform/i_platform_provider.h"

namespace brackwold {

void NotificationSettingsPanelPresenter::InitializeView() {
    _togglesByType.Clear();
    for (const auto& [type, content] : _config.PushNotificationsDictionary()) {
        // A kind gets no switch if it is hidden by its configuration or has no text for this
        // platform.
        if (!content->_showInSettings || content->TextVariantsFor(_platform.RuntimePlatform()).empty())
            continue;
        NotificationSettingsToggleItemView& item = _toggles.Spawn(Lifetime(), View().ToggleParent);
        item.Label->SetText(content->Description());
        item.Toggle->SetIsOnWithoutNotify(_service.GetNotificationsEnabled(type));
        item.Toggle->OnValueChanged()
            .Subscribe([this, type](bool isOn) { OnByTypeToggleSwitched(type, isOn); })
            .AddTo(Lifetime());
        _togglesByType.Add(type, &item);
    }
    ReactiveToggle& main = *View().MainToggle->Toggle;
    main.SetIsOnWithoutNotify(_service.NotificationsEnabled());
    main.OnValueChanged().Subscribe([this](bool isOn) { OnMainToggleSwitched(isOn); }).AddTo(Lifetime());
}

void NotificationSettingsPanelPresenter::OnMainToggleSwitched(bool isOn) {
    // Off cancels every planned notification; the kinds keep their own switches for when it is on again.
    _service.SetNotificationsEnabled(isOn);
    for (const auto& [type, item] : _togglesByType)
        item->Toggle->SetIsOnWithoutNotify(isOn && _service.GetNotificationsEnabled(type));
}

// The kind is stored before the main switch is turned on, because that switch notifies
// OnMainToggleSwitched, which reads every kind again from the service. If A is stored on and B
// off, and the main switch shows both off, then switching B on brings back A as well. In the other
// order B would be read with its old value.
void NotificationSettingsPanelPresenter::OnByTypeToggleSwitched(PushNotificationType type, bool isOn) {
    _togglesByType.GetValue(type)->Toggle->SetIsOnWithoutNotify(isOn);
    _service.SetNotificationsEnabled(type, isOn);
    if (!_service.NotificationsEnabled())
        View().MainToggle->Toggle->SetIsOn(true);
}

} // namespace brackwold
