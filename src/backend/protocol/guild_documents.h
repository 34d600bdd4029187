#pragma once

#include "backend/protocol/guild_messages.h"
#include "base/text/player_text.h"

// A guild's documents as the store keeps them: the guild itself at {env}-guilds/{id}, and each chat line below it at
// chat/{id}. Fields are camel case; `role` and `battlePass` are not the members' names. Only functions write them.
namespace brackwold {

/// What a System chat line says happened.
NAMED_ENUM(GuildSystemMessages, CreatedGuild, RequestToJoin, Accepted, Declined, Joined, Left, Promoted, Demoted,
           Kicked, Banned, ChangedGuildInfo, RequestNoLongerValid, TookOverGuild);

/// One member of a guild, under its user id in the guild's member map.
struct GuildMemberInfo {
    std::optional<PlayerText> Name;
    std::int64_t JoinDate = 0;
    /// In ms since 1970, UTC.
    std::int64_t LastOnline = 0;
    int HighestUnlockedChapter = 0;
    int HighestUnlockedChapterHard = 0;
    /// A hero's number, as text.
    std::optional<std::string> Picture;
    GuildRoleType GuildRole = GuildRoleType::Member;
    brackwold::BattlePassData BattlePassData;
    RECORD(GuildMemberInfo, Name, JoinDate, LastOnline, HighestUnlockedChapter, HighestUnlockedChapterHard, Picture,
           Renamed(GuildRole, "role"), Renamed(BattlePassData, "battlePass"));
};

/// A guild's document. Its id is the document's, not a field.
struct GuildInfo {
    std::optional<PlayerText> Name;
    std::optional<PlayerText> Description;
    /// A language code, or empty for an international guild.
    std::optional<std::string> Language;
    int RequiredChapter = 0;
    /// Tells apart guilds of one name.
    int Tag = 0;
    std::int64_t LastActivity = 0;
    int GuildLeague = 0;
    /// The mission whose promotion is still to be settled by a member's collection, or empty.
    std::optional<std::string> GuildPromoted;
    brackwold::GuildActivityType GuildActivityType = brackwold::GuildActivityType::Casual;
    brackwold::GuildStatusType GuildStatusType = brackwold::GuildStatusType::Open;
    OrderedDictionary<std::string, GuildMemberInfo> Members;
    GuildBannerData Banner;
    /// When each player whom the guild banned was banned, by user id; absent until it bans one.
    std::optional<OrderedDictionary<std::string, std::int64_t>> Banned;
    RECORD(GuildInfo, Name, Description, Language, RequiredChapter, Tag, LastActivity, GuildLeague, GuildPromoted,
           GuildActivityType, GuildStatusType, Members, Banner, Banned);
};

/// One line of a guild's chat. Its id is the document's.
struct MessageContent {
    GuildChatMessageType Type = GuildChatMessageType::Text;
    /// A GuildSystemMessages value for System lines.
    int SubType = 0;
    /// The text, or a JSON payload, by type.
    std::optional<PlayerText> Message;
    /// Rises within a guild; the chat is ordered by it.
    std::int64_t Timestamp = 0;
    /// The users that the line names: its author first, or the one or two of a System line.
    std::vector<UserInfo> Members;
    /// Those who helped with a gift request or claimed a pass gift.
    std::vector<std::string> UserInteractedIds;
    MsgItemDto Item;
    int MaxDonation = 0;
    RECORD(MessageContent, Type, SubType, Message, Timestamp, Members, UserInteractedIds, Item, MaxDonation);
};

/// A guild's progress in one mission, at guildMissions/{missionId} below the guild. The backend writes it; members
/// read it. Each registered run of a member is one entry of its contributions, under the run's id.
struct GuildEventProgressData {
    int GuildLeague = 0;
    /// The members who have collected the mission's rewards.
    std::vector<std::string> CollectedRewards;
    /// As the backend counts it: the sum of the contributions.
    int GuildMissionPoints = 0;
    OrderedDictionary<std::string, OrderedDictionary<std::string, int>> MemberContributions;
    /// The guild rose a league with this mission.
    bool WasPromoted = false;
    std::int64_t LastActivity = 0;
    RECORD(GuildEventProgressData, GuildLeague, CollectedRewards, GuildMissionPoints, MemberContributions, WasPromoted,
           LastActivity);
};

} // namespace brackwold
