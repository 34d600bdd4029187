#pragma once

#include "engine/scene/i_view_pool.h"
#include "engine/text/label.h"
#include "game/app/notifications/push_notification.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IPlatformProvider;
class IPushNotificationService;
struct PushNotificationConfig;

class NotificationSettingsToggleItemView final : public Component {
public:
    Label* Label = nullptr;
    ReactiveToggle* Toggle = nullptr;

    COMPONENT(NotificationSettingsToggleItemView, Label, Toggle);
};

class NotificationSettingsPanelView final : public PanelView {
public:
    NotificationSettingsToggleItemView* MainToggle = nullptr;
    Node* ToggleParent = nullptr;

    COMPONENT(NotificationSettingsPanelView, MainToggle, ToggleParent);
};

/// One main switch and one for each kind of notification offered in the settings. The main switch off shows every kind
/// off and keeps what each was set to; a kind switched while the main one is off turns it on again.
class NotificationSettingsPanelPresenter final : public PanelPresenter<NotificationSettingsPanelView> {
private:
    void InitializeView() override;
    void OnMainToggleSwitched(bool isOn);
    void OnByTypeToggleSwitched(PushNotificationType type, bool isOn);

    IViewPool<NotificationSettingsToggleItemView>& _toggles = Inject();
    IPushNotificationService& _service = Inject();
    const PushNotificationConfig& _config = Inject();
    const IPlatformProvider& _platform = Inject();
    OrderedDictionary<PushNotificationType, NotificationSettingsToggleItemView*> _togglesByType;
};

} // namespace brackwold
