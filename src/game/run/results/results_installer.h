#pragma once

namespace brackwold {

class Container;

/// For the savegame scope.
void InstallGameOverHints(Container& container);

/// The two ways in which a run ends: the game-over panel and the chapter-complete panel.
void InstallRunResults(Container& container);

} // namespace brackwold
