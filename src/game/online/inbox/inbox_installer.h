#pragma once

namespace brackwold {

class Container;

/// The device's own messages: the savegame's scope, where features post them.
void InstallLocalInboxPersistence(Container& container);

/// The backend inbox's claims that wait for an answer: the savegame's scope, so that the next main screen still knows
/// them.
void InstallInboxClaims(Container& container);

/// The backend's inbox, the local one's model and their panels: the main screen's scope.
void InstallInbox(Container& container);

} // namespace brackwold
