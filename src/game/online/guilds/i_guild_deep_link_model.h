#pragma once

#include <string>

namespace brackwold {

/// Invitations to a guild: the link that joins the current guild, and the handling of such links when they open the
/// game.
class IGuildDeepLinkModel {
public:
    static constexpr const char* JoinGuildMethod = "joinGuild";

    virtual ~IGuildDeepLinkModel() = default;

    /// The invitation of the app's settings, with the guild's id, its escaped name and its tag.
    virtual std::string GetJoinGuildLink() const = 0;
};

} // namespace brackwold
