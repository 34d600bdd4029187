#pragma once

namespace brackwold {

class Container;

/// The streak's rules, in the savegame scope.
void InstallLoginStreak(Container& container);
/// Its panels and the early streak, in the main screen's scope.
void InstallLoginStreakUI(Container& container);

} // namespace brackwold
