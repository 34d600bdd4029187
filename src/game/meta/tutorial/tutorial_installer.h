#pragma once

namespace brackwold {

class Container;

/// Savegame scope.
void InstallTutorial(Container& container);
/// Gameplay scope.
void InstallLevelTutorial(Container& container);

} // namespace brackwold
