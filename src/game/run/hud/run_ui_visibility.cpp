/*
 * Switches the HUD, the touch controls and the hero's own UI together, and reads the state back
 * from the HUD alone.
 */
#include "game/run/hud/run_ui_visibility.h"

#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/player/input/touch_control_view.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

bool RunUiVisibility::IsVisible() const {
    return _hud.IsActive();
}

void RunUiVisibility::SetVisible(bool visible) {
    _hud.SetActive(visible);
    _touchControls.SetVisible(visible);
    _hero.SetUiVisible(visible);
}

} // namespace brackwold
