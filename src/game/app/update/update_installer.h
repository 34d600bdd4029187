#pragma once

namespace brackwold {

class Container;

/// In the root scope.
void InstallUpdateService(Container& container);

/// In the savegame scope: the new-version panel, and the mails to support.
void InstallVersionSupport(Container& container);

/// In the main screen's scope.
void InstallUpdatePanels(Container& container);

} // namespace brackwold
