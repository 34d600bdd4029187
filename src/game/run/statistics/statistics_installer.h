#pragma once

namespace brackwold {

class Container;

/// These two belong to the savegame scope, so that the main screen has them too.
void InstallLifetimeStatistics(Container& container);
void InstallRunStatisticsPanel(Container& container);

/// What feeds them from a run.
void InstallRunStatistics(Container& container);

} // namespace brackwold
