#pragma once

namespace brackwold {

class Container;

/// The monthly and event boards' panel with its rows, and the trigger through which features open it: the main
/// screen's scope.
void InstallLeaderboardsUI(Container& container);

} // namespace brackwold
