#pragma once

namespace brackwold {

class Container;

/// Gameplay scope.
void InstallLevelUp(Container& container);

} // namespace brackwold
