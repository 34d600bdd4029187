#pragma once

#include "engine/text/label.h"
#include "game/online/auth/authentication_type.h"
#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// `<online.auth.provider_button/>`: the sign-in button of one provider, or its name once it is linked.
class AuthenticationButtonView final : public Component {
public:
    ReactiveButton* SignInButton = nullptr;
    ReactiveButton* UnlinkButton = nullptr;
    AuthenticationType Type = AuthenticationType::Unknown;
    Node* LinkedIcon = nullptr;
    Label* ProviderName = nullptr;

    /// A linked provider shows its name in place of its button.
    void SetLogged(bool logged) {
        SignInButton->SetActive(!logged);
        ProviderName->SetActive(logged);
    }
    void SetIsLinked(bool linked) {
        LinkedIcon->SetActive(linked);
        ProviderName->SetActive(linked);
    }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

    COMPONENT(AuthenticationButtonView, SignInButton, UnlinkButton, Type, LinkedIcon, ProviderName);
};

/// `<online.auth.block/>`: whether the cloud save runs, the providers' buttons, logout and account deletion. The
/// settings panel embeds it.
class AuthenticationView final : public Component {
public:
    Label* CloudStatus = nullptr;
    std::vector<AuthenticationButtonView*> AuthenticationButtons;
    Node* SignInGroup = nullptr;
    Node* SignOutGroup = nullptr;
    Node* NoInternetGroup = nullptr;
    ReactiveButton* LogoutButton = nullptr;
    ReactiveButton* DeleteAccountButton = nullptr;

    void SetViewState(AuthenticationStateType state);

    COMPONENT(AuthenticationView, CloudStatus, AuthenticationButtons, SignInGroup, SignOutGroup, NoInternetGroup,
              LogoutButton, DeleteAccountButton);
};

} // namespace brackwold
