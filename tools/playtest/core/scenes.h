#pragma once

#include "game/app/scenes/i_scene_management_service.h"
#include "playtest/core/harness.h"

namespace brackwold {

/// Switches to the main screen or into a run, as the savegame stands, and waits until it is uncovered. `Savegame`
/// reloads everything below the root.
void EnterScene(Harness& game, SceneIndex scene);

} // namespace brackwold
