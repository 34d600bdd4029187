#pragma once

namespace brackwold {

class Container;

/// The bubble that offers a reward for an ad during a run: the gameplay scope.
void InstallInGameAds(Container& container);

} // namespace brackwold
