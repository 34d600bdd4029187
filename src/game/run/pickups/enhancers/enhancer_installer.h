#pragma once

namespace brackwold {

class Container;

/// Gameplay scope.
void InstallEnhancers(Container& container);

} // namespace brackwold
