#pragma once

namespace brackwold {

class Container;

/// Comes before the flags in the savegame scope; see ServerResetWatch.
void InstallResetStrategies(Container& container);

} // namespace brackwold
