#pragma once

namespace brackwold {

class Container;

/// The league event's configuration, persistence and models, in the savegame scope.
void InstallTimeLimitedEvent(Container& container);
/// The medal notices of a league-event run, in the gameplay scope.
void InstallTimeLimitedEventRun(Container& container);

} // namespace brackwold
