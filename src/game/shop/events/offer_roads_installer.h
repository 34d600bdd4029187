#pragma once

namespace brackwold {

class Container;

/// The reward roads' models, their products' grant and their schedules: in the savegame scope.
void InstallOfferRoads(Container& container);
/// The offer list's model and schedule: in the savegame scope.
void InstallOfferList(Container& container);
/// Its panel: in the main-screen scope.
void InstallOfferListPanel(Container& container);
/// The roads' panels: in the main-screen scope.
void InstallOfferRoadPanels(Container& container);

} // namespace brackwold
