#pragma once

#include "game/online/auth/i_authentication_presenter_factory.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAuthenticationService;

class LogForSocialPanelView final : public PanelView {
public:
    AuthenticationView* Authentication = nullptr;

    COMPONENT(LogForSocialPanelView, Authentication);
};

/// Asks a signed-out player to sign in before the social features; closes itself once signed in.
class LogForSocialPanelPresenter final : public PanelPresenter<LogForSocialPanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;

    IAuthenticationPresenterFactory& _authenticationPresenters = Inject();
    IAuthenticationService& _authentication = Inject();
};

} // namespace brackwold
