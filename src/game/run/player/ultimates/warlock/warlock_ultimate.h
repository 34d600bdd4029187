#pragma once

namespace brackwold {

class Container;

/// The staff's hits charge the summoning of an infernal.
void InstallWarlockUltimate(Container& container);

} // namespace brackwold
