#pragma once

namespace brackwold {

class Container;

/// The savegame scope's part: schedule, state, persistence and the ended adventure's message.
void InstallAdventure(Container& container);
/// The main screen's part: the adventure panel and the panels of its tiles.
void InstallAdventureUi(Container& container);
/// The run's part: the pass popup of the results.
void InstallAdventureGameplay(Container& container);

} // namespace brackwold
