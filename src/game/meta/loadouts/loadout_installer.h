#pragma once

namespace brackwold {

class Container;

/// The stored load-outs, in the savegame scope.
void InstallLoadOutPersistence(Container& container);
/// The load-outs' models and panel, and the jewel panels, on the main screen.
void InstallLoadOuts(Container& container);

} // namespace brackwold
