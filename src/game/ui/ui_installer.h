#pragma once

namespace brackwold {

class Container;

/// For the root scope: the panel service, the dimming, the back button and the shared tuning.
void InstallPanels(Container& container);

/// For the root scope: the message panel and the toaster.
void InstallGenericMessages(Container& container);

/// For the root scope: both input blockers.
void InstallRaycastBlockers(Container& container);

/// For the main screen: the page of drop rates.
void InstallProbabilitiesPanel(Container& container);

/// For the savegame scope.
void InstallRewardedAdButtons(Container& container);

/// For a run.
void InstallAnimationProgress(Container& container);

} // namespace brackwold
