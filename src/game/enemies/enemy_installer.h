#pragma once

namespace brackwold {

class Container;

/// For the root scope: the catalogue and the shared tuning.
void InstallEnemyConfigs(Container& container);
/// In the savegame scope.
void InstallEnemyMeta(Container& container);

/// For the gameplay scope.
void InstallEnemies(Container& container);

} // namespace brackwold
