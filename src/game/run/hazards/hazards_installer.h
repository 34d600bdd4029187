#pragma once

namespace brackwold {

class Container;

/// In the gameplay scope.
void InstallHazards(Container& container);

} // namespace brackwold
