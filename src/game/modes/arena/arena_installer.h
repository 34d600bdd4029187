#pragma once

namespace brackwold {

class Container;

/// The arena's tuning, for the whole process.
void InstallArenaConfig(Container& container);
/// The arena's progress, model, piggy bank and items, in the savegame scope.
void InstallArena(Container& container);
/// The tower and its panels, on the main screen.
void InstallTowerUi(Container& container);
/// The rules of a stage run.
void InstallArenaGameplay(Container& container);

} // namespace brackwold
