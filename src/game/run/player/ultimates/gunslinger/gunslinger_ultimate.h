#pragma once

namespace brackwold {

class Container;

/// The broadside: kills by the pistols charge a spin that sprays bullets from both hands.
void InstallGunslingerUltimate(Container& container);

} // namespace brackwold
