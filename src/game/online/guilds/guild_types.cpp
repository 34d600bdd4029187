/*
 * Turns guild enumerations into rights, localised texts and colours, and backend records into the
 * forms that the guild screens read. The functions are stateless, and those that switch over an
 * enumeration throw for a value that it does not name. ToGuildInfo calls ToGuildMemberInfo for its
 * members, so a fetched guild ends up in the same shape as the player's own.
 */
#include "game/online/guilds/guild_types.h"

#include "game/localisation/script_localization.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold::GuildTypesDefinitionExtensions {

namespace {

// Being noreturn, it may stand as the last statement of a function that returns a value. The
// message carries the parameter's name and the number, as in "guildRole 9 is out of range".
[[noreturn]] void OutOfRange(const char* parameter, int value) {
    throw std::out_of_range(fmt::format("{} {} is out of range", parameter, value));
}

} // namespace

bool CanPerformAction(GuildRoleType guildRole, GuildUserManageRequestType action) {
    using enum GuildUserManageRequestType;
    // The switch has no default: a number cast to the enumeration without a matching name falls
    // through to the throw instead of silently getting some right.
    switch (guildRole) {
    case GuildRoleType::Member: return false;
    // Promoting, for example, is not among these three, so an officer gets false for it.
    case GuildRoleType::Officer: return action == Accept || action == Decline || action == Kick;
    case GuildRoleType::CoLeader:
    case GuildRoleType::Leader: return true;
    }
    OutOfRange("guildRole", static_cast<int>(guildRole));
}

std::string ToLocalizedString(GuildStatusType guildStatusType) {
    switch (guildStatusType) {
    case GuildStatusType::Any: return ScriptLocalization::any();
    case GuildStatusType::Open: return ScriptLocalization::guilds_status_type_open();
    case GuildStatusType::ApprovalRequired: return ScriptLocalization::guilds_status_type_approval_required();
    case GuildStatusType::InviteOnly: return ScriptLocalization::guilds_status_type_invite();
    }
    OutOfRange("guildStatusType", static_cast<int>(guildStatusType));
}

std::string ToLocalizedString(GuildActivityType guildActivityType) {
    switch (guildActivityType) {
    case GuildActivityType::Casual: return ScriptLocalization::guild_activity_type_casual();
    case GuildActivityType::Engaged: return ScriptLocalization::guild_activity_type_engaged();
    }
    OutOfRange("guildActivityType", static_cast<int>(guildActivityType));
}

// The search has its own enumeration because it adds Any; the other two share their texts with the
// guild's activity.
std::string ToLocalizedString(SearchGuildActivityType guildActivityType) {
    switch (guildActivityType) {
    case SearchGuildActivityType::Any: return ScriptLocalization::any();
    case SearchGuildActivityType::Casual: return ScriptLocalization::guild_activity_type_casual();
    case SearchGuildActivityType::Engaged: return ScriptLocalization::guild_activity_type_engaged();
    }
    OutOfRange("guildActivityType", static_cast<int>(guildActivityType));
}

std::string ToLocalizedString(GuildRoleType guildRoleType) {
    switch (guildRoleType) {
    case GuildRoleType::Member: return ScriptLocalization::guild_role_member();
    case GuildRoleType::Officer: return ScriptLocalization::guild_role_officer();
    case GuildRoleType::CoLeader: return ScriptLocalization::guild_role_coleader();
    case GuildRoleType::Leader: return ScriptLocalization::guild_role_leader();
    }
    OutOfRange("guildRoleType", static_cast<int>(guildRoleType));
}

Color ToColor(GuildOnlineStatus guildOnlineStatus) {
    switch (guildOnlineStatus) {
    case GuildOnlineStatus::Green: return {0, 1, 0, 1};
    // Channels run from 0 to 1, so 235 and 4 of 255 are divided as floats; an integer division
    // would give 0.
    case GuildOnlineStatus::Yellow: return {1, 235 / 255.0f, 4 / 255.0f, 1};
    case GuildOnlineStatus::Red: return {1, 0, 0, 1};
    case GuildOnlineStatus::Gray: return {0.5f, 0.5f, 0.5f, 1};
    }
    OutOfRange("guildOnlineStatus", static_cast<int>(guildOnlineStatus));
}

// The limits are tested from the shortest up and each is exclusive: exactly 5 minutes is already
// Gray, exactly 3 days Yellow and exactly 7 days Red. A negative span, from a time ahead of the
// clock, counts as Green.
GuildOnlineStatus ToOnlineStatus(TimeSpan sinceLastOnline) {
    if (sinceLastOnline < TimeSpan::FromMinutes(5))
        return GuildOnlineStatus::Green;
    if (sinceLastOnline < TimeSpan::FromDays(3))
        return GuildOnlineStatus::Gray;
    if (sinceLastOnline < TimeSpan::FromDays(7))
        return GuildOnlineStatus::Yellow;
    return GuildOnlineStatus::Red;
}

GuildInfo ToGuildInfo(const GuildInfoResponse& response) {
    GuildInfo info;
    info.Name = response.Name;
    info.Description = response.Description;
    info.Language = response.Language;
    info.RequiredChapter = response.RequiredChapter;
    info.Tag = response.Tag;
    info.LastActivity = response.LastActivity;
    info.GuildActivityType = response.GuildActivityType;
    info.GuildStatusType = response.GuildStatusType;
    info.Banner = response.Banner;
    info.GuildLeague = response.GuildLeague;
    // A response without a member list gives a guild with an empty map. A member without an id
    // goes under the empty key.
    if (response.Members)
        for (const GuildMember& member : *response.Members)
            info.Members.SetValue(member.UserId.value_or(""), ToGuildMemberInfo(member));
    return info;
}

GuildMemberInfo ToGuildMemberInfo(const GuildMember& member) {
    // The user id is left out, since the caller keeps it as the map's key. Designated initialisers
    // must follow the order in which the struct declares its fields.
    return {.Name = member.Name,
            .LastOnline = member.LastOnline,
            .HighestUnlockedChapter = member.HighestUnlockedChapter,
            .HighestUnlockedChapterHard = member.HighestUnlockedChapterHard,
            .Picture = member.Picture,
            .GuildRole = member.GuildRole,
            .BattlePassData = member.BattlePassData};
}

} // namespace brackwold::GuildTypesDefinitionExtensions
