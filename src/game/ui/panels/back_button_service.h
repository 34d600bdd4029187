#pragma once

#include "base/inject/inject.h"
#include "game/ui/panels/i_back_button_service.h"

namespace brackwold {

class IAppWindow;
class Input;
class IPanelManagementService;
class IRaycastBlockerService;
class ISceneManagementService;

/// With no panel open, a press leaves the game from the main screen and asks for the pause menu in a run.
class BackButtonService final : public IBackButtonService, public ITickable {
public:
    Observable<BackButtonActionType> OnBackButtonPressed() const override { return _pressed; }
    void SetActive(bool active) override { _active = active; }
    void Tick() override;

private:
    void BackButtonAction();

    Input& _input = Inject();
    Lazy<IAppWindow> _window;
    Lazy<ISceneManagementService> _scenes;
    IPanelManagementService& _panels = Inject();
    IRaycastBlockerService& _blocker = Inject();
    bool _active = true;
    Subject<BackButtonActionType> _pressed;
};

} // namespace brackwold
