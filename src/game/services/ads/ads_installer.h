#pragma once

namespace brackwold {

class Container;

/// For the root scope.
void InstallAds(Container& container);
/// The pacing of level-start interstitials, kept with the savegame.
void InstallInterstitials(Container& container);

} // namespace brackwold
