/*
 * Turns the panels' open state into a pause or an unpause of the run.
 */
#include "game/run/hud/gameplay_pause_presenter.h"

#include "game/app/pause/i_pause_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void GameplayPausePresenter::Initialize() {
    _panels.AnyPanelsOpen()
        .Subscribe([this](bool isOpen) { isOpen ? _pause.Pause() : _pause.Unpause(); })
        .AddTo(_disposer);
}

void GameplayPausePresenter::Dispose() {
    // A panel may still be open here, so its pause is lifted.
    _pause.Unpause();
}

} // namespace brackwold
