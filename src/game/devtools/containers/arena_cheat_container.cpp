/*
 * Ties the arena's switches and its reset to the model, the cheat model and the persistence. Quick
 * progress is read from one interface and written through another, whereas the evolutions switch
 * is shown from a copy kept here.
 */
#include "game/devtools/containers/arena_cheat_container.h"

#include "game/app/scenes/i_scene_management_service.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"

namespace brackwold {

// The initializer reads _cheatArena, so that reference must stay declared before
// _unlockAllEvolutions in the class.
ArenaCheatContainer::ArenaCheatContainer() : _unlockAllEvolutions(_cheatArena.AllEvolutionsEnabled()) {
    DeclareValue<bool>(
        "QuickProgressEnabled", [this] { return QuickProgressEnabled(); },
        [this](bool enabled) { SetQuickProgressEnabled(enabled); }, 2);
    DeclareAction("ClearProgress", [this] { ClearProgress(); }, 3);
    DeclareValue<bool>(
        "UnlockAllEvolutions", [this] { return _unlockAllEvolutions; },
        [this](bool enabled) { SetUnlockAllEvolutions(enabled); });
}

bool ArenaCheatContainer::QuickProgressEnabled() const {
    return _arena.QuickProgressEnabled();
}

void ArenaCheatContainer::SetQuickProgressEnabled(bool enabled) {
    _cheatArena.EnableQuickProgress(enabled);
}

void ArenaCheatContainer::ClearProgress() {
    _persistence.ClearProgress();
    _scenes.SwitchToMainScene();
}

void ArenaCheatContainer::SetUnlockAllEvolutions(bool enabled) {
    // The option's getter returns this copy, so it has to change along with the model.
    _unlockAllEvolutions = enabled;
    _cheatArena.EnableAllEvolutions(enabled);
    _scenes.SwitchToMainScene();
}

} // namespace brackwold
