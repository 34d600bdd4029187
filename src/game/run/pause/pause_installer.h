#pragma once

namespace brackwold {

class Container;

/// The pause menu, and the panels that explain the run.
void InstallPauseMenu(Container& container);

} // namespace brackwold
