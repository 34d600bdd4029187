#pragma once

namespace brackwold {

class Container;

/// The thrill of the hunt: kills by the shotgun or its falcons charge a fever in which pellets ricochet.
void InstallBigGameHunterUltimate(Container& container);

} // namespace brackwold
