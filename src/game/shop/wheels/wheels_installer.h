#pragma once

namespace brackwold {

class Container;

/// The two lucky wheels and the lucky draw: models and sections in the savegame scope.
void InstallLuckyWheelsAndDraw(Container& container);
/// The normal wheel's tokens in runs.
void InstallLuckyWheelRunDrops(Container& container);
/// The panels of the wheels and the draw, in the main-screen scope.
void InstallLuckyWheelsAndDrawPanels(Container& container);

} // namespace brackwold
