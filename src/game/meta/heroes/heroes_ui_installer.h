#pragma once

namespace brackwold {

class Container;

/// The savegame scope: shards as items, and the lesson on unlocking a hero.
void InstallHeroProgression(Container& container);
/// The main screen's scope: all panels of the heroes, and their button.
void InstallHeroesUI(Container& container);

} // namespace brackwold
