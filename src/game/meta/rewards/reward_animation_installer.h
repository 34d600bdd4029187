#pragma once

namespace brackwold {

class Container;

/// Chests, flying rewards and tiles, for the savegame scope.
void InstallRewardAnimation(Container& container);
/// The two panels that list rewards, for the main screen.
void InstallRewardListPanels(Container& container);

} // namespace brackwold
