#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/online/auth/i_authentication_presenter_factory.h"

namespace brackwold {

class AuthenticationButtonView;
class AuthenticationView;
class IAuthenticationModel;
class IAuthenticationService;
class IAuthenticator;
class IGenericMessageService;
class ILogger;
class INetworkConnectionProvider;
class IPanelManagementService;
class IToasterMessageModel;
class ReactiveButton;

/// One provider's button: it signs in, and shows the provider's name once the account has it.
class AuthenticatorButtonPresenter final : public TaskOwner {
public:
    AuthenticatorButtonPresenter(AuthenticationButtonView& view, IAuthenticator& authenticator, IDisposer& disposer);

private:
    void Setup();
    Task<> OnSignInClicked();
    Task<> OnUnlinkClicked();
    Task<> WhileConnected(bool isUnlink);
    bool IsLinked() const;

    IToasterMessageModel& _toaster = Inject();
    IAuthenticationModel& _model = Inject();
    INetworkConnectionProvider& _network = Inject();
    IAuthenticationService& _service = Inject();
    ILogger& _logger = Inject();
    IAuthenticator& _authenticator;
    AuthenticationButtonView& _view;
    IDisposer& _disposer;
};

/// The sign-in block of a panel: its state, one button presenter for each provider that this platform has, logout,
/// and the way into account deletion.
class AuthenticationPresenter final {
public:
    AuthenticationPresenter(AuthenticationView& view, IDisposer& disposer);

private:
    void Initialize();
    void OnDeleteConfirmationResponse(bool yes);

    AuthenticationView& _view;
    IDisposer& _disposer;
    IAuthenticationService& _service = Inject();
    IGenericMessageService& _messages = Inject();
    IFactory<AuthenticatorButtonPresenter&, AuthenticationButtonView&, IAuthenticator&, IDisposer&>& _buttons =
        Inject();
    IPanelManagementService& _panels = Inject();
};

using IAuthenticatorButtonPresenterFactory =
    IFactory<AuthenticatorButtonPresenter&, AuthenticationButtonView&, IAuthenticator&, IDisposer&>;

} // namespace brackwold
