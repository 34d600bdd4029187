#pragma once

namespace brackwold {

class Container;

/// The savegame scope's.
void InstallQuests(Container& container);
/// The main screen's.
void InstallQuestsPanel(Container& container);
/// The run's.
void InstallQuestTracker(Container& container);

} // namespace brackwold
