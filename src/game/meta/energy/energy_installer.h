#pragma once

namespace brackwold {

class Container;

/// For the savegame scope.
void InstallEnergy(Container& container);

} // namespace brackwold
