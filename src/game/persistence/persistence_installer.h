#pragma once

namespace brackwold {

class Container;

/// For the root scope: the document and its files.
void InstallSavegameService(Container& container);

/// For the root scope, after the generic messages: what the player is told about the files.
void InstallStorageNotices(Container& container);

/// For the savegame scope: the savegame that it is bound to, its metadata, and the moments at which the game saves.
void InstallSaving(Container& container);

} // namespace brackwold
