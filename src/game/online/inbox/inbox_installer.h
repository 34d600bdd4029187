#pragma once

namespace brackwold {

class Container;

/// The device's own messages: the savegame's scope, where features post them.
void InstallLocalInboxPersistence(Container& container);

/// The backend's inbox, the local one's model and their panels: the main screen's scope.
void InstallInbox(Container& container);

} // namespace brackwold
