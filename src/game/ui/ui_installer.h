#pragma once

namespace brackwold {

class Container;

/// For the root scope: the panel service, the dimming, the back button and the shared tuning.
void InstallPanels(Container& container);

/// For the root scope: the message panel and the toaster.
void InstallGenericMessages(Container& container);

/// For the root scope: both input blockers.
void InstallRaycastBlockers(Container& container);

} // namespace brackwold
