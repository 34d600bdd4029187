#pragma once

namespace brackwold {

class Container;

/// Main screen scope.
void InstallMainScreenStats(Container& container);

} // namespace brackwold
