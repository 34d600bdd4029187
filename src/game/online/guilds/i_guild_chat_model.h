#pragma once

#include "backend/protocol/guild_documents.h"
#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"

#include <memory>
#include <string>

namespace brackwold {

/// Message id to line, oldest first. A published chat never changes.
using GuildChat = OrderedDictionary<std::string, MessageContent>;

/// The current guild's chat, kept live: its newest lines, each member's newest gift request only. Empty without a
/// guild. Lines that do not read, name nobody or are of an unknown kind are left out, so one bad line never stops the
/// rest.
class IGuildChatModel {
public:
    virtual ~IGuildChatModel() = default;

    /// Never null.
    virtual const ReactiveProperty<std::shared_ptr<const GuildChat>>& Documents() const = 0;
};

/// The cheat menu's view of any guild's chat, which the backend grants only to operators.
class ICheatGuild {
public:
    virtual ~ICheatGuild() = default;

    /// Follows that guild's chat until the player's own guild changes.
    virtual void SpyOnGuild(const std::string& guildId) = 0;
};

} // namespace brackwold
