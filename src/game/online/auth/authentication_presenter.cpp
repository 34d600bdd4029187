/*
 * Drives the sign-in block and its provider buttons. AuthenticationPresenter pairs each button
 * view with the authenticator of its type, follows the service's state into the view, and wires
 * logout and deletion. Each AuthenticatorButtonPresenter turns taps into login or unlink calls on
 * the service and follows the linked state back into its button. The subscriptions go to the
 * disposer passed in, so they end with the owner of that disposer.
 */
#include "game/online/auth/authentication_presenter.h"

#include "base/text/decoration.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/authentication_view.h"
#include "game/online/auth/i_authentication_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/auth/i_authenticator.h"
#include "game/ui/format/colors.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <stdexcept>

namespace brackwold {

class DeleteAccountReasonPanelView;

void AuthenticationView::SetViewState(AuthenticationStateType state) {
    using enum AuthenticationStateType;
    // The bounds match the four enumerators, 0 to 3, so a new state needs both a higher limit and
    // a decision below. Throwing first leaves the view unchanged.
    if (static_cast<int>(state) < 0 || static_cast<int>(state) > 3)
        throw std::out_of_range("stateType");
    const bool isLogged = state == Logged;
    const bool isPaused = state == LoggedAndNoInternet || state == NoInternet;
    const std::string word = isLogged   ? Colorize(ScriptLocalization::enabled(), Colors::CountdownCounterGreen)
                             : isPaused ? Colorize(ScriptLocalization::cloudsave_paused(), Colors::BattlePassYellow)
                                        : Colorize(ScriptLocalization::disabled(), Colors::RedText);
    CloudStatus->SetText(ScriptLocalization::cloudsave() + ": " + word);
    // Logged shows the sign-out and the sign-in group together, so linked providers stay visible.
    // NotLogged shows only the sign-in group, and both states without internet show only the third
    // group.
    SignOutGroup->SetActive(isLogged);
    SignInGroup->SetActive(!isPaused);
    NoInternetGroup->SetActive(isPaused);
}

AuthenticationPresenter::AuthenticationPresenter(AuthenticationView& view, IDisposer& disposer)
    : _view(view), _disposer(disposer) {
    // The injected members have default initializers, so they are ready before this body runs.
    Initialize();
}

void AuthenticationPresenter::Initialize() {
    for (AuthenticationButtonView* button : _view.AuthenticationButtons) {
        // Find gives null for a provider that was not bound on this platform, and its button is
        // then hidden.
        IAuthenticator* const* authenticator = _service.Authenticators().Find(button->Type);
        if (authenticator)
            _buttons.Create(*button, **authenticator, _disposer);
        else
            button->SetVisible(false);
    }
    _service.AuthenticationState()
        .Subscribe([this](AuthenticationStateType state) {
            _view.SetViewState(state);
            // Stricter than being signed in: LoggedAndNoInternet hides the button too, so deletion
            // cannot be started offline.
            _view.DeleteAccountButton->SetActive(state == AuthenticationStateType::Logged);
        })
        .AddTo(_disposer);
    _view.LogoutButton->OnButtonClicked().Subscribe([this] { _service.Logout(); }).AddTo(_disposer);
    _view.DeleteAccountButton->OnButtonClicked()
        .Subscribe([this] {
            // Nothing is deleted on yes; the answer only opens the panel that asks for a reason.
            _messages.AskForConfirmation(
                ScriptLocalization::delete_account_btn(), ScriptLocalization::delete_account_body(),
                ScriptLocalization::delete_(), {}, [this](bool yes) { OnDeleteConfirmationResponse(yes); },
                ButtonColor::Red);
        })
        .AddTo(_disposer);
}

void AuthenticationPresenter::OnDeleteConfirmationResponse(bool yes) {
    if (yes)
        _panels.Open<DeleteAccountReasonPanelView>();
}

AuthenticatorButtonPresenter::AuthenticatorButtonPresenter(AuthenticationButtonView& view,
                                                           IAuthenticator& authenticator, IDisposer& disposer)
    : _authenticator(authenticator), _view(view), _disposer(disposer) {
    // The provider's type in the tag tells the log lines of several buttons apart.
    _logger.SetTag(fmt::format("AuthBtn{}", authenticator.AuthenticationType()));
    Setup();
}

void AuthenticatorButtonPresenter::Setup() {
    _view.SignInButton->OnButtonClicked().Subscribe([this] { OnSignInClicked().Forget(); }).AddTo(_disposer);
    _view.UnlinkButton->OnButtonClicked().Subscribe([this] { OnUnlinkClicked().Forget(); }).AddTo(_disposer);
    // Watching the count is enough, because the model only adds missing types or clears them all.
    _model.LinkedAccounts()
        .ObserveCountChanged(true)
        .Subscribe([this] { _view.SetIsLinked(IsLinked()); })
        .AddTo(_disposer);
    _authenticator.IsLinked().Subscribe([this](bool linked) { _view.SetLogged(linked); }).AddTo(_disposer);
    _view.SetVisible(true);
    _view.UnlinkButton->SetActive(false);
}

Task<> AuthenticatorButtonPresenter::OnSignInClicked() {
    return WhileConnected(false);
}

Task<> AuthenticatorButtonPresenter::OnUnlinkClicked() {
    return WhileConnected(true);
}

// Shared path of both taps: check the network, lock the tapped button, await the service, unlock.
// The flag picks both the button and the call.
Task<> AuthenticatorButtonPresenter::WhileConnected(bool isUnlink) {
    ReactiveButton& button = isUnlink ? *_view.UnlinkButton : *_view.SignInButton;
    // Leaves before the button is locked, so there is nothing to restore.
    if (!_network.IsConnected().Value()) {
        _toaster.Show(ScriptLocalization::ad_video_state_message_no_internet(), 3);
        co_return;
    }
    // Locked until the call ends, so a second tap cannot start a second request.
    button.SetInteractable(false);
    try {
        const AuthenticationType type = _authenticator.AuthenticationType();
        co_await (isUnlink ? _service.Unlink(type) : _service.Login(type));
    } catch (const OperationCanceled&) {
        // Cancellation skips everything below, so the view is not touched again and no message
        // appears.
        throw;
    } catch (...) {
        // Other failures end here in the log, which lets the code go on to unlock the button.
        _logger.Exception();
    }
    button.SetInteractable(true);
    // The device has a network but the backend did not answer: a tap that showed nothing would seem dead.
    if (!isUnlink && !_service.IsAuthenticated().Value() && !_service.CanReachBackend().Value())
        _toaster.Show(ScriptLocalization::sign_in_backend_unreachable(), 3);
}

bool AuthenticatorButtonPresenter::IsLinked() const {
    return _model.LinkedAccounts().Contains(_authenticator.AuthenticationType());
}

} // namespace brackwold
