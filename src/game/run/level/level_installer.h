#pragma once

namespace brackwold {

class Container;

/// For the savegame scope: the event bus, and what says which run comes next.
void InstallLevelState(Container& container);
/// For the savegame scope.
void InstallLevelPayment(Container& container);
/// For the main screen's scope.
void InstallLevelStarter(Container& container);
/// For the gameplay scope.
void InstallLevel(Container& container);

} // namespace brackwold
