#pragma once

namespace brackwold {

class Container;

/// Savegame scope.
void InstallPotionPackages(Container& container);
/// Main screen scope.
void InstallPotionsPanel(Container& container);
/// Gameplay scope.
void InstallPotions(Container& container);

} // namespace brackwold
