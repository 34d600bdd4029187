#pragma once

namespace brackwold {

class Container;

/// The social document, its statistics and the boards' models: the savegame scope.
void InstallSocial(Container& container);
/// The profile, rename, report, sign-in and leaderboard panels: the main screen's scope.
void InstallSocialPanels(Container& container);

} // namespace brackwold
