#pragma once

namespace brackwold {

class Container;

/// The tuning and the schedule in force: the root scope, as the schedule outlives a savegame.
void InstallBossEventConfig(Container& container);

/// The event, its progress and its price: the savegame scope.
void InstallBossEvent(Container& container);

/// The panels and their model: the main screen's scope.
void InstallBossEventPanels(Container& container);

/// A fight: the gameplay scope. Every part of it stays idle in other game modes.
void InstallBossEventFight(Container& container);

} // namespace brackwold
