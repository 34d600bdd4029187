#pragma once

namespace brackwold {

class Container;

/// The reward roads' models, their products' grant and their schedules: in the savegame scope.
void InstallOfferRoads(Container& container);
/// Their panels: in the main-screen scope.
void InstallOfferRoadPanels(Container& container);

} // namespace brackwold
