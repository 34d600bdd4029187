#pragma once

namespace brackwold {

class Container;

/// Installs every weapon and ultimate in the gameplay scope, one line for each.
void InstallWeapons(Container& container);

} // namespace brackwold
