#pragma once

namespace brackwold {

class Container;

/// Gameplay scope.
void InstallPickUps(Container& container);

} // namespace brackwold
