#pragma once

namespace brackwold {

class Container;

/// The shop trigger, for the savegame scope: callers of either scene reach the shop of the scene that is alive.
void InstallShopTrigger(Container& container);

/// The shop's panels and tiles, for the main screen's scope and the gameplay scope: each scene has its own.
void InstallShopPanel(Container& container);

/// The resource bar of the shop, for the gameplay scope: the main screen's has its own.
void InstallShopGameplay(Container& container);

/// The shop's button, the links that open it and the free rewards' bubble, for the main screen.
void InstallShopMainScreen(Container& container);

} // namespace brackwold
