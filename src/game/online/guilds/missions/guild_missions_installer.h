#pragma once

namespace brackwold {

class Container;

/// The savegame scope: the run prices and the schedule, which outlive the main screen and serve the runs.
void InstallGuildMissionsConfig(Container& container);
/// The main-screen scope: the mission model and its panels.
void InstallGuildMissions(Container& container);
/// The gameplay scope: the guild points that a mission run drops.
void InstallGuildMissionRun(Container& container);

} // namespace brackwold
