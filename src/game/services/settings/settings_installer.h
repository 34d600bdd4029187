#pragma once

namespace brackwold {

class Container;

/// The root scope's.
void InstallPerformanceMode(Container& container);
/// The savegame scope's.
void InstallLanguageSelection(Container& container);
/// The main screen's, and the run's.
void InstallSettingsPanel(Container& container);

} // namespace brackwold
