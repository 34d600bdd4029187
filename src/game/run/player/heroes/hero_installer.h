#pragma once

namespace brackwold {

class Container;

/// The root scope: the tuning of the heroes, their factions and the player in a run.
void InstallHeroConfigs(Container& container);

/// The savegame scope: the roster with its savegame section.
void InstallHeroes(Container& container);

} // namespace brackwold
