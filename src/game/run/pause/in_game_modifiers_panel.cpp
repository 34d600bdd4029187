/*
 * Fills the modifier list once, when the view is initialised, from the state of the level.
 */
#include "game/run/pause/in_game_modifiers_panel.h"

#include "game/run/level/i_level_state_model.h"
#include "game/run/modifiers/modifier_list_view.h"

namespace brackwold {

void InGameModifiersPanelPresenter::InitializeView() {
    // Outside an adventure the shrine list is empty, which hides its box.
    const bool isAdventure = _levelState.GameMode() == GameMode::Adventure;
    View().Modifiers->Show(_levelState.GameplayModifiers(),
                           isAdventure ? _levelState.Adventure().ShrineModifiers : std::vector<StatModifierSettings>());
}

} // namespace brackwold
