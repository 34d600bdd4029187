#pragma once

namespace brackwold {

class Container;

/// Both belong to the gameplay scope.
void InstallGameplayHud(Container& container);
void InstallFloatingText(Container& container);

} // namespace brackwold
