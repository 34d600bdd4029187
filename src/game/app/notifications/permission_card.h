#pragma once

#include "engine/device/local_notifications.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <optional>

namespace brackwold {

class IBackButtonService;

class PermissionCardView final : public PanelView {
public:
    Label* Headline = nullptr;
    Label* Body = nullptr;
    ReactiveButton* AllowButton = nullptr;
    ReactiveButton* DenyButton = nullptr;
    ReactiveButton* NeverButton = nullptr;

    COMPONENT(PermissionCardView, Headline, Body, AllowButton, DenyButton, NeverButton);
};

/// The device's question about notifications, or the app's page of the device's settings.
NAMED_ENUM(PermissionCardKind, Question, Settings);

/// What a phone shows when the game asks for notifications, labelled as the device's: on this build it is the device.
/// The question takes any of a phone's answers, so that every status can be tried; the settings page only allows.
class PermissionCardPresenter final : public PanelPresenter<PermissionCardView> {
public:
    /// Ends when the card has closed; none when it closed without an answer.
    Task<std::optional<NotificationPermission>> Ask(PermissionCardKind kind, CancellationToken token);

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void Answer(NotificationPermission answer);
    bool IsTopMost() const;

    PermissionCardKind _kind = PermissionCardKind::Question;
    std::optional<NotificationPermission> _answer;
    const IBackButtonService& _backButton = Inject();
};

} // namespace brackwold
