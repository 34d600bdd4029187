#pragma once

namespace brackwold {

class Container;

/// The turret: hits of the mines charge a gun that fires at the nearest enemies.
void InstallCrazyTinkererUltimate(Container& container);

} // namespace brackwold
