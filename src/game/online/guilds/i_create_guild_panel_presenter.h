#pragma once

#include "backend/protocol/guild_documents.h"

#include <string>

namespace brackwold {

/// The form that founds a guild or changes the player's own. Founding is paid only once the backend has made the
/// guild; a change is sent only when the form differs from what it showed on opening.
class ICreateGuildPanelPresenter {
public:
    virtual ~ICreateGuildPanelPresenter() = default;

    /// Opens the form empty, with a random banner, for a new guild.
    virtual void CreateGuild() = 0;
    /// Opens the form on the guild's current settings. Its name cannot change.
    virtual void EditGuildInfo(std::string guildId, GuildInfo guildInfo) = 0;
};

} // namespace brackwold
