#pragma once

namespace brackwold {

class Container;

/// The savegame scope: the guild shop's packages.
void InstallGuildShopModels(Container& container);
/// The main-screen scope: the guild shop's panel.
void InstallGuildShopPanel(Container& container);

} // namespace brackwold
