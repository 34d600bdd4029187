#pragma once

// What each scope is made of. These only call the features' installers, and their order is the order of
// initialisation.
namespace brackwold {

class Container;

/// For the whole process: time, audio, scenes, panels, the savegame service, the backend.
void InstallRootContext(Container& container);

/// Below the root, for as long as one savegame document is in use: everything that reads or writes it.
void InstallSavegameContext(Container& container);

/// Below the savegame scope, one of these two at a time.
void InstallMainScreenContext(Container& container);
void InstallGameplayContext(Container& container);

} // namespace brackwold
