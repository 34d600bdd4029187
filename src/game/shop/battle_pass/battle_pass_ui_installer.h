#pragma once

namespace brackwold {

class Container;

/// The pass's panel, popup and main-screen widget, in the main screen's scope.
void InstallBattlePassUI(Container& container);

} // namespace brackwold
