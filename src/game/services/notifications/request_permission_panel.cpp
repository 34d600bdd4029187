/*
 * Runs the panel that leads the player to the notification permission. The accept button goes to
 * the device's question or to its settings page, depending on the permission's status, and the
 * panel closes once permission is there. The texts are set again whenever the status may have
 * changed: at the start, after the question and on each return to the game.
 */
#include "game/services/notifications/request_permission_panel.h"

#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/app/time/i_dispatcher.h"
#include "game/localisation/script_localization.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/notifications/notification_settings_panel.h"

namespace brackwold {

void RequestPushNotificationPermissionPanelPresenter::InitializeView() {
    Localize();
    RequestPushNotificationPermissionPanelView& view = View();
    view.AllowButton->OnButtonClicked().Subscribe([this] { ShowNativeRequestPanel().Forget(); }).AddTo(Lifetime());
    view.DisallowButton->OnButtonClicked()
        .Subscribe([this] {
            _analytics.TrackUiPopupInteraction(PanelName, UiInteractionType::Reject);
            // The settings panel closes too, as opening it without permission is one of the ways
            // that lead to this panel.
            Panels().Close<NotificationSettingsPanelView>();
            Close();
        })
        .AddTo(Lifetime());
    // The player may grant the permission outside the game, so each return from a pause checks it
    // again. The subscription lasts beyond a single opening, hence the filter for an open panel.
    _dispatcher.OnApplicationPauseExit()
        .Filter([this] { return IsOpen(); })
        .Subscribe([this] { OnBack(); })
        .AddTo(Lifetime());
}

void RequestPushNotificationPermissionPanelPresenter::OnBack() {
    Localize();
    if (_connection.HasPermission())
        Close();
}

// The explanation and the button's label change together: only DeniedForever sends the player to
// the settings in words, and every other status shows the plain request.
void RequestPushNotificationPermissionPanelPresenter::Localize() {
    RequestPushNotificationPermissionPanelView& view = View();
    const bool never = _connection.PermissionStatus() == NotificationPermission::DeniedForever;
    view.Description->SetText(
        Translate(never ? "pushnotification_permission_settings_explanation" : "push_notification_custom_panel_body"));
    view.AcceptText->SetText(Translate(never ? "open_settings" : "accept"));
}

Task<> RequestPushNotificationPermissionPanelPresenter::ShowNativeRequestPanel() {
    _analytics.TrackUiPopupInteraction(PanelName, UiInteractionType::Accept);
    // This build takes a phone's way: its permission card is the device's question and settings page.
    co_await ShowAndroidRequest();
}

Task<> RequestPushNotificationPermissionPanelPresenter::ShowAndroidRequest() {
    const NotificationPermission status = _connection.PermissionStatus();
    if (status == NotificationPermission::Denied || status == NotificationPermission::DeniedForever) {
        // The device asks no more: its settings page is the way, and coming back from it is a return to the game.
        co_await _connection.OpenAppSettings(_disposer.Token());
        OnBack();
        co_return;
    }
    co_await _connection.RequestPermission(_disposer.Token());
    // A refusal can change the status, so the texts are renewed before the check; without
    // permission the panel stays open and shows them.
    Localize();
    if (_connection.HasPermission())
        co_await CloseAsync();
}

} // namespace brackwold
