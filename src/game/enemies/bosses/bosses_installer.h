#pragma once

namespace brackwold {

class Container;

/// Part of the gameplay scope's enemies.
void InstallBosses(Container& container);

} // namespace brackwold
