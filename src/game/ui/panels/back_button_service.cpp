/*
 * Turns an Escape press into a closed panel, a move to the background, or an action for the
 * listeners.
 */
#include "game/ui/panels/back_button_service.h"

#include "engine/device/device_services.h"
#include "engine/input/input.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

void BackButtonService::Tick() {
    if (_active && _input.WasPressed(Key::Escape) && !_blocker.IsBlocking())
        BackButtonAction();
}

void BackButtonService::BackButtonAction() {
    // An open panel uses up the press even when it refuses to close: listeners then hear Close,
    // and the current scene plays no part.
    if (_panels.AnyPanelsOpen().Value()) {
        if (!_panels.CloseTopMostPanel())
            _pressed.OnNext(BackButtonActionType::Close);
        return;
    }
    const SceneIndex scene = _scenes->CurrentSceneIndex().Value();
    if (scene == SceneIndex::Main)
        _window->MoveToBackground();
    else
        _pressed.OnNext(scene == SceneIndex::Gameplay ? BackButtonActionType::Pause : BackButtonActionType::Close);
}

} // namespace brackwold
