#pragma once

namespace brackwold {

class Container;

/// For the savegame scope: the campaign, and the player's way through it.
void InstallProgress(Container& container);

} // namespace brackwold
