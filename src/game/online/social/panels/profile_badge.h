#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposable.h"
#include "engine/canvas/image.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class IAuthenticationService;
class IPanelManagementService;
class IPlayerProfileTrigger;
class ISocialModel;
struct HeroConfig;

/// The HUD's badge: the player's portrait and name. A tap opens the own profile, or the sign-in prompt when signed out.
class ProfileBadgeView final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Image* Portrait = nullptr;
    Label* NameText = nullptr;

    COMPONENT(ProfileBadgeView, Button, Portrait, NameText);
};

class ProfileBadgePresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void OpenProfileOrSignIn();

    ProfileBadgeView& _view = Inject();
    ISocialModel& _social = Inject();
    IAuthenticationService& _authentication = Inject();
    IPlayerProfileTrigger& _profiles = Inject();
    IPanelManagementService& _panels = Inject();
    const HeroConfig& _heroes = Inject();
    IDisposer& _disposer = Inject();
    /// A tap made while the game signs in by itself, until the sign-in answers.
    SerialDisposable _waitForSignIn;
};

} // namespace brackwold
