#pragma once

namespace brackwold {

class Container;

/// Savegame scope.
void InstallBattlePass(Container& container);
/// Gameplay scope.
void InstallBattlePassLevelRewards(Container& container);

} // namespace brackwold
