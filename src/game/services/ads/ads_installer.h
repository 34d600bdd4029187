#pragma once

namespace brackwold {

class Container;

/// For the root scope.
void InstallAds(Container& container);

} // namespace brackwold
