#pragma once

namespace brackwold {

class Container;

/// Root scope.
void InstallCameras(Container& container);

/// Gameplay scope.
void InstallGameplayCamera(Container& container);

} // namespace brackwold
