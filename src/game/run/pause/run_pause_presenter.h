#pragma once

#include "base/inject/container.h"
#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class GameplayPauseMenuView;
class Input;
class IPanelManagementService;
class IPauseService;
class IPotionsHudPresenter;
class TouchControlView;

/// Holds the run still while the pause menu, a panel or the potion menu is open. Afterwards it waits for the player's
/// thumb or an arrow key, though not for long.
class RunPausePresenter final : public IInitializable, public IDisposable, public TaskOwner {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void SetPaused(bool isPaused);
    Task<> ResumeAfterGrace(CancellationToken token);

    IDisposer& _disposer = Inject();
    IPauseService& _pause = Inject();
    IPanelManagementService& _panels = Inject();
    IPotionsHudPresenter& _potions = Inject();
    GameplayPauseMenuView& _menu = Inject();
    TouchControlView& _joystick = Inject();
    Input& _input = Inject();
    TransientDisposer _grace{_disposer};
};

} // namespace brackwold
