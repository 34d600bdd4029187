#pragma once

namespace brackwold {

class Container;

/// Savegame scope.
void InstallTalents(Container& container);

/// Main screen scope.
void InstallTalentsPanels(Container& container);

} // namespace brackwold
