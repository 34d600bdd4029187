#pragma once

namespace brackwold {

class Container;

/// For the root scope: the device's store, which outlives savegames, and the catalogue that it is stocked from.
void InstallStore(Container& container);

} // namespace brackwold
