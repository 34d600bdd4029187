/*
 * Puts the authentication view inside a social panel and closes that panel when the authentication
 * service reports a sign-in.
 */
#include "game/online/social/panels/sign_in_prompt.h"

#include "game/online/auth/authentication_view.h"
#include "game/online/auth/i_authentication_service.h"

namespace brackwold {

void LogForSocialPanelPresenter::InitializeView() {
    _authenticationPresenters.Create(*View().Authentication, Lifetime());
}

void LogForSocialPanelPresenter::OnBeforeOpen() {
    // A false value is dropped, so being signed out never closes it.
    _authentication.IsAuthenticated()
        .Filter([](bool signedIn) { return signedIn; })
        .Subscribe([this] { Close(); })
        .AddTo(OpenDisposer());
}

} // namespace brackwold
