/*
 * Offers the adventure's quick-progress switch and its progress reset as options. The switch reads
 * and writes the model directly, so no copy here can fall out of step, while the reset goes
 * through the persistence.
 */
#include "game/devtools/containers/adventure_cheat_container.h"

#include "game/app/scenes/i_scene_management_service.h"
#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

AdventureCheatContainer::AdventureCheatContainer() {
    DeclareValue<bool>(
        "QuickProgressEnabled", [this] { return QuickProgressEnabled(); },
        [this](bool enabled) { SetQuickProgressEnabled(enabled); });
    DeclareAction("ClearProgress", [this] { ClearProgress(); });
}

bool AdventureCheatContainer::QuickProgressEnabled() const {
    return _adventure.QuickProgressEnabled();
}

void AdventureCheatContainer::SetQuickProgressEnabled(bool enabled) {
    _adventure.SetQuickProgressEnabled(enabled);
}

void AdventureCheatContainer::ClearProgress() {
    // Cleared before the scene switch, so that the scene loads from the emptied progress.
    _persistence.ClearProgress();
    _scenes.SwitchToMainScene();
}

} // namespace brackwold
