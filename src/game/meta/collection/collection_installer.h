#pragma once

namespace brackwold {

class Container;

/// For the savegame scope, after the heroes.
void InstallCollection(Container& container);

} // namespace brackwold
