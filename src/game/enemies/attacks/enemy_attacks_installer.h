#pragma once

namespace brackwold {

class Container;

/// In the gameplay scope: the attacks of normal enemies, and the pools of warnings and shots, which bosses share.
void InstallEnemyAttacks(Container& container);

} // namespace brackwold
