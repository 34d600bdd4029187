#pragma once

namespace brackwold {

class Container;

/// The arrow storm: hits of the bow charge a rain of arrows.
void InstallDarkRangerUltimate(Container& container);

} // namespace brackwold
