#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAnalyticsService;
class IDispatcher;
class IPlatformProvider;
class IPushNotificationConnection;

class RequestPushNotificationPermissionPanelView final : public PanelView {
public:
    ReactiveButton* AllowButton = nullptr;
    ReactiveButton* DisallowButton = nullptr;
    Label* Description = nullptr;
    Label* AcceptText = nullptr;

    COMPONENT(RequestPushNotificationPermissionPanelView, AllowButton, DisallowButton, Description, AcceptText);
};

/// The game's own word before the device's question: why notifications help, and the way to the question, or to the
/// device's settings once the player has said never.
class RequestPushNotificationPermissionPanelPresenter final
    : public PanelPresenter<RequestPushNotificationPermissionPanelView> {
public:
    static constexpr const char* PanelName = "custom_push_note_panel";

private:
    void InitializeView() override;
    void Localize();
    void OnBack();
    Task<> ShowNativeRequestPanel();
    Task<> ShowAndroidRequest();

    IPushNotificationConnection& _connection = Inject();
    const IPlatformProvider& _platform = Inject();
    IAnalyticsService& _analytics = Inject();
    IDispatcher& _dispatcher = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
