#pragma once

namespace brackwold {

class Container;

/// The guild's section of the savegame: the savegame's scope, which the runs share.
void InstallGuildPersistence(Container& container);

/// The guild, its chat, gifts, posts and invitations: the main screen's scope.
void InstallGuilds(Container& container);

} // namespace brackwold
