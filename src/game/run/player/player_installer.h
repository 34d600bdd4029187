#pragma once

namespace brackwold {

class Container;

/// The player's stats, in the savegame scope.
void InstallPlayerStats(Container& container);

/// The hero of a run, with its view, in the gameplay scope.
void InstallPlayer(Container& container);

} // namespace brackwold
