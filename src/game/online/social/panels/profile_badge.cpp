#include "game/online/social/panels/profile_badge.h"

#include "engine/text/rich_text.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/online/social/social_picture.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void ProfileBadgePresenter::Initialize() {
    // Until the first document the badge greets the player; a sign-out leaves it showing whom it showed.
    _view.NameText->SetText(ScriptLocalization::you());
    ShowPicture(*_view.Portrait, "", _heroes);
    _social.Data()
        .Filter([](const std::shared_ptr<const SocialData>& data) { return data->IsInitialized; })
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) {
            const PlayerText name = data->Name.value_or("");
            _view.NameText->SetText(name.IsEmpty() ? ScriptLocalization::you() : EscapeRichText(name));
            ShowPicture(*_view.Portrait, data->Picture.value_or(""), _heroes);
        })
        .AddTo(_disposer);
    _view.Button->OnButtonClicked()
        .Subscribe([this] {
            if (!_authentication.IsSigningInByItself().Value()) {
                OpenProfileOrSignIn();
                return;
            }
            // Just after a launch the game's own sign-in has not answered yet: the tap waits for it, since the
            // sign-in prompt would only close itself again as it comes.
            _waitForSignIn.Set(
                _authentication.IsSigningInByItself().IfFalse().First().Subscribe([this] { OpenProfileOrSignIn(); }));
        })
        .AddTo(_disposer);
}

void ProfileBadgePresenter::OpenProfileOrSignIn() {
    // The profile is read from the backend by the account's id, so it needs no social document yet.
    if (_authentication.IsAuthenticated().Value())
        _profiles.OpenPlayer(_social.UserId());
    else
        _panels.Open<LogForSocialPanelView>();
}

} // namespace brackwold
