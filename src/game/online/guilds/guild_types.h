#pragma once

#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "base/math/color.h"
#include "base/time/date_time_offset.h"
#include "base/time/time_span.h"

#include <string>

// What the guild screens share beyond the wire's own records, and the one place that turns guild values into texts,
// colours and rights.
namespace brackwold {

/// Unknown until the social document is read.
NAMED_ENUM(GuildMembershipState, Unknown, NoGuild, Joined);
/// How recently a member was online.
NAMED_ENUM(GuildOnlineStatus, Green, Yellow, Red, Gray);
NAMED_ENUM(GuildChatMessageTheme, Blue, Red, Gray, Purple);
/// A member row's colours: blue in the guild's details, pink in a mission's.
NAMED_ENUM(GuildTheme, Blue = 1, Pink = 2);
/// The icons of a member row's two figures: chapters in the details, points and tickets in a mission.
NAMED_ENUM(GuildMemberIconType, Normal = 0, Hard = 1, Shield = 2, Tickets = 4);

/// One row of the guild ranking. Equal scores share a rank.
struct GuildLeaderboardDTO {
    int Rank = 0;
    bool IsPlayerGuild = false;
    GuildLeaderboardEntry Guild;
    DateTimeOffset LastUpdated;
};

/// What a gift request's line carries: the gift chosen, with what each donor gives, and how many may give. The backend
/// takes only the choice and puts its own amounts on the line.
struct RequestGiftDTO {
    MsgItemDto Payout;
    int MaxAmount = 0;
    RECORD(RequestGiftDTO, Payout, MaxAmount);
};

namespace GuildTypesDefinitionExtensions {

/// Officers may let players in and put members out; co-leaders and the leader may do everything. Throws
/// std::out_of_range for a role that does not exist.
bool CanPerformAction(GuildRoleType guildRole, GuildUserManageRequestType action);

std::string ToLocalizedString(GuildStatusType guildStatusType);
std::string ToLocalizedString(GuildActivityType guildActivityType);
std::string ToLocalizedString(SearchGuildActivityType guildActivityType);
std::string ToLocalizedString(GuildRoleType guildRoleType);
Color ToColor(GuildOnlineStatus guildOnlineStatus);
/// Green under five minutes, then grey for three days, yellow for a week, and red after.
GuildOnlineStatus ToOnlineStatus(TimeSpan sinceLastOnline);

/// The guild document's form of a guild fetched by id. The members' ids become the map's keys.
GuildInfo ToGuildInfo(const GuildInfoResponse& response);
GuildMemberInfo ToGuildMemberInfo(const GuildMember& member);

} // namespace GuildTypesDefinitionExtensions

} // namespace brackwold
