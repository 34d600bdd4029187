/*
 * Binds what signing in needs: the model that remembers the choice, the service that carries it
 * out, factories for the presenters, and the deletion panels. After that it asks the container
 * which platform services exist and binds matching authenticators under the shared IAuthenticator
 * interface. The platform services must be bound before this runs, since the questions are asked
 * at install time.
 */
#include "game/online/auth/auth_installer.h"

#include "engine/device/phone_services.h"
#include "game/online/auth/authentication_model.h"
#include "game/online/auth/authentication_presenter.h"
#include "game/online/auth/cloud_authentication_service.h"
#include "game/online/auth/delete_account_panels.h"
#include "game/online/auth/device_authenticator.h"
#include "game/online/auth/phone_authenticators.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallAuthentication(Container& container) {
    container.BindInterfacesAsSingleTo<AuthenticationModel, IAuthenticationModel>();
    // One service object stands behind both interfaces, so a renewal works on the same sign-in
    // state as a login.
    container.BindInterfacesAsSingleTo<CloudAuthenticationService, IAuthenticationService, ISignInRenewal>();
    container.BindFactory<IAuthenticationPresenterFactory, AuthenticationPresenter>();
    container.BindFactory<IAuthenticatorButtonPresenterFactory, AuthenticatorButtonPresenter>();
    BindPanel<DeleteAccountReasonPanelPresenter>(container, "online/auth/delete_reason_panel");
    BindPanel<DeleteAccountConfirmPanelPresenter, IDeleteAccountConfirmPanelPresenter>(
        container, "online/auth/delete_confirm_panel");
    // Each provider only where the device has its service. A desktop has neither, and its account is its own.
    if (container.TryResolve<ISocialNetworkSdk>()) {
        container.BindInterfacesAsSingleTo<SocialNetworkLoginModel, ISocialNetworkLoginModel>();
        container.BindInterfacesAsSingleTo<SocialNetworkService, ISocialNetworkService>();
        container.BindInterfacesAsSingleTo<SocialNetworkAuthenticator, IAuthenticator>();
    }
    // Exactly one branch runs, so there is always at least one authenticator: two with the social
    // network present, otherwise one.
    if (container.TryResolve<IGamesServicesPlatform>())
        container.BindInterfacesAsSingleTo<GamesServicesAuthenticator, IAuthenticator>();
    else
        container.BindInterfacesAsSingleTo<DeviceAuthenticator, IAuthenticator>();
}

} // namespace brackwold
