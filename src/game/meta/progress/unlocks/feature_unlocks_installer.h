#pragma once

namespace brackwold {

class Container;

/// Savegame scope.
void InstallFeatureUnlocks(Container& container);
/// Main screen.
void InstallFeatureUnlockedPanel(Container& container);

} // namespace brackwold
