#pragma once

// What the files of GuildService share: the collections' names and the guild document's parts.

#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
#include "backend/guilds/guild_service.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/time/i_clock.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace GuildParts {

using namespace SocialDocuments;

using Codes = BackendResponseCodes;
using enum GuildRoleType;

inline constexpr int MaxMembers = 20;
inline constexpr int MaxTag = 9999;
inline constexpr int SearchResults = 50;
inline constexpr int SearchScanned = 500;
inline constexpr int LeaderboardRows = 200;
inline constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
inline constexpr std::int64_t TrimPeriodMs = 60LL * 60 * 1000;
/// Far more guilds than a player joins or asks to join in the life of an account.
inline constexpr std::size_t GuildsNotedBeforeLook = 20;

inline std::string Guilds(std::string_view environment) {
    return std::string(environment) + "-guilds";
}

inline std::string Chat(std::string_view environment, std::string_view guildId) {
    return Guilds(environment) + "/" + std::string(guildId) + "/chat";
}

inline std::string Missions(std::string_view environment, std::string_view guildId) {
    return Guilds(environment) + "/" + std::string(guildId) + "/guildMissions";
}

/// The guilds that a player joined, founded or asked to join, by uid: the chats that may hold the player's lines.
inline std::string History(std::string_view environment) {
    return std::string(environment) + "-guild-history";
}

inline std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

inline bool CanPerform(GuildRoleType role, GuildUserManageRequestType action) {
    using enum GuildUserManageRequestType;
    if (role == CoLeader || role == Leader)
        return true;
    return role == Officer && (action == Accept || action == Decline || action == Kick);
}

/// How a guild's document is kept: as the wire has it, with what the guild has never had (a ban) left out.
inline constexpr JsonFormat StoredGuild = {.IgnoreCase = true, .CamelCase = true, .OmitNulls = true};

/// The guild's document, read into its record.
inline std::optional<GuildInfo> ReadGuild(IStoreTransaction& transaction, std::string_view environment,
                                          const std::string& guildId) {
    const std::optional<Json> json = Read(transaction, Guilds(environment), guildId);
    return json ? std::optional(FromJson<GuildInfo>(*json, StoredGuild)) : std::nullopt;
}

/// The guild of a document that a walk of the collection found.
inline GuildInfo GuildOf(const StoredDocument& document) {
    return ParseRecord<GuildInfo>(document.Json, StoredGuild);
}

/// The sum of the members' chapters, which orders the ranking.
inline std::int64_t Progression(const GuildInfo& guild) {
    std::int64_t total = 0;
    for (const auto& [id, member] : guild.Members)
        total += member.HighestUnlockedChapter + member.HighestUnlockedChapterHard;
    return total;
}

inline void WriteGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& guildId,
                       const GuildInfo& guild) {
    Write(transaction, Guilds(environment), guildId, ToJson(guild, StoredGuild), Progression(guild),
          Lower(Written(guild.Name)));
}

/// The summary of the guild in a member's social document.
inline Json Summary(const GuildInfo& guild, GuildRoleType role, const Json* kept) {
    Json summary = {{"name", Written(guild.Name)},
                    {"tag", guild.Tag},
                    {"role", static_cast<int>(role)},
                    {"banner", ToJson(guild.Banner, StoredGuild)},
                    {"lastHelpRequest", 0},
                    {"lastGuildMissionId", ""},
                    {"guildLeague", guild.GuildLeague},
                    {"guildProgress", Progression(guild)}};
    if (kept && kept->is_object()) {
        summary["lastHelpRequest"] = kept->value("lastHelpRequest", std::int64_t{0});
        summary["lastGuildMissionId"] = kept->value("lastGuildMissionId", "");
    }
    return summary;
}

/// A member entry, from the player's own social document.
inline GuildMemberInfo MemberEntry(const Json& social, GuildRoleType role, std::int64_t joined) {
    const Json stats = social.value("stats", Json::object());
    return {.Name = social.value("name", ""),
            .JoinDate = joined,
            .LastOnline = social.value("lastOnline", joined),
            .HighestUnlockedChapter = stats.value("highestUnlockedChapter", 0),
            .HighestUnlockedChapterHard = stats.value("highestUnlockedChapterHard", 0),
            .Picture = social.value("picture", ""),
            .GuildRole = role,
            .BattlePassData = FromJson<BattlePassData>(social.value("battlePass", Json::object()), StoredGuild)};
}

inline Json UserJson(const std::string& userId, const Json& social) {
    return {{"userId", userId}, {"name", social.value("name", "")}};
}

inline Json UserOfMember(const std::string& userId, const GuildInfo& guild) {
    const GuildMemberInfo* member = guild.Members.Find(userId);
    return {{"userId", userId}, {"name", member ? Written(member->Name) : ""}};
}

/// Sets or clears the player's guild in the social document.
inline void SetSocialGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& userId,
                           const std::string& guildId, const GuildInfo* guild, GuildRoleType role,
                           std::int64_t leftAt = 0) {
    std::optional<Json> social = Read(transaction, Social(environment), userId);
    if (!social)
        return;
    const Json kept = social->value("guild", Json::object());
    (*social)["guildId"] = guildId;
    if (guild)
        (*social)["guild"] = Summary(*guild, role, (*social)["guildId"] == guildId ? &kept : nullptr);
    else
        social->erase("guild");
    if (leftAt)
        (*social)["guildLeftAt"] = leftAt;
    Write(transaction, Social(environment), userId, *social);
}

/// A personal inbox message, as the social document keeps it.
inline Json InboxJson(MessageType type, int subType, std::string content, Json sender, Json items, std::int64_t now) {
    return {{"type", static_cast<int>(type)},
            {"subType", subType},
            {"content", std::move(content)},
            {"timestamp", now},
            {"items", std::move(items)},
            {"sender", std::move(sender)},
            {"isRead", false},
            {"isClaimed", false},
            {"iapId", -1}};
}

/// Whom a line or a message names in the place of a player whose account is gone: no one, whose profile opens for no
/// one.
inline Json NoOne() {
    return {{"userId", ""}, {"name", ""}};
}

/// A player's notes of the places that may hold his name, so that they can be found when his account goes: `guilds`,
/// whose chats he wrote into, and `recipients`, whose inboxes hold a message from him.
inline Json Notes(IStoreTransaction& transaction, std::string_view environment, const std::string& userId) {
    std::optional<Json> history = Read(transaction, History(environment), userId);
    if (!history || !history->is_object())
        history = Json::object();
    for (const char* list : {"guilds", "recipients"})
        if (!(*history)[list].is_array())
            (*history)[list] = Json::array();
    return std::move(*history);
}

inline void NoteRecipient(IStoreTransaction& transaction, std::string_view environment, const std::string& senderId,
                          const std::string& recipientId) {
    Json history = Notes(transaction, environment, senderId);
    Json& recipients = history["recipients"];
    if (std::ranges::find(recipients, Json(recipientId)) != recipients.end())
        return;
    recipients.push_back(recipientId);
    transaction.PutDocument(History(environment), senderId, JsonText(history), 0, "");
}

/// Puts a message from a player into another's inbox.
inline void SendInbox(IStoreTransaction& transaction, std::string_view environment, const std::string& senderId,
                      const std::string& userId, const std::string& messageId, Json message) {
    std::optional<Json> social = Read(transaction, Social(environment), userId);
    if (!social)
        return;
    (*social)["inbox"]["messages"][messageId] = std::move(message);
    Write(transaction, Social(environment), userId, *social);
    NoteRecipient(transaction, environment, senderId, userId);
}

inline int GiftAmount(const GuildGiftSettings& gift, int chapter) {
    if (gift.AmountPerChapter.empty())
        return 0;
    const int last = static_cast<int>(gift.AmountPerChapter.size()) - 1;
    return gift.AmountPerChapter[std::clamp(chapter - 1, 0, last)];
}

/// Adds a line to the guild's chat. Its time rises within the guild even when the clock does not.
inline std::string AddLine(IStoreTransaction& transaction, std::string_view environment, const std::string& guildId,
                           const std::string& id, std::int64_t now, Json line) {
    const std::string chat = Chat(environment, guildId);
    std::int64_t timestamp = now;
    for (const StoredDocument& last : transaction.DocumentsByRank(chat, std::nullopt, 1))
        timestamp = std::max(timestamp, ParseJson(last.Json).value("timestamp", std::int64_t{0}) + 1);
    line["timestamp"] = timestamp;
    if (!line.contains("userInteractedIds"))
        line["userInteractedIds"] = Json::array();
    Write(transaction, chat, id, line, timestamp);
    return id;
}

/// Notes a guild whose chat the player writes into, so that the lines can be found when the account goes.
inline void NoteGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& userId,
                      const std::string& guildId) {
    Json history = Notes(transaction, environment, userId);
    Json& guilds = history["guilds"];
    if (std::ranges::find(guilds, Json(guildId)) != guilds.end())
        return;
    // A guild that is gone took its chat with it. So a player who founds and leaves guilds, or asks to join guilds that
    // then go, over and over keeps a list no longer than the guilds that still stand. It is looked through only once it
    // is long, as each look holds that guild's row.
    if (guilds.size() >= GuildsNotedBeforeLook) {
        const auto gone = std::ranges::remove_if(guilds, [&](const Json& id) {
            return !id.is_string() || !transaction.Document(Guilds(environment), id.get<std::string>());
        });
        guilds.erase(gone.begin(), gone.end());
    }
    guilds.push_back(guildId);
    transaction.PutDocument(History(environment), userId, JsonText(history), 0, "");
}

/// Whether a line's or a message's `UserInfo` is the player's. The service's own messages name no user id (null).
inline bool IsUser(const Json& info, const std::string& userId) {
    const auto id = info.is_object() ? info.find("userId") : info.end();
    return id != info.end() && *id == userId;
}

/// Whether the line names the player, as its sender or as whom it tells of.
inline bool NamesUser(const Json& line, const std::string& userId) {
    const auto members = line.find("members");
    return members != line.end() && members->is_array() &&
           std::ranges::any_of(*members, [&](const Json& member) { return IsUser(member, userId); });
}

/// Whether a line that names a player whose account is gone still tells the guild something: what happened in it (who
/// joined, left, was promoted or kicked), and a pass owner's line, whose gift the others may still claim. A request to
/// join holds the applicant's note, and can no longer be answered.
inline bool OutlivesItsMembers(const Json& line) {
    using enum GuildChatMessageType;
    const int type = line.value("type", -1);
    if (type == static_cast<int>(System))
        return line.value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin);
    return type == static_cast<int>(BattlePassOwnership);
}

/// Whether the guild's chat holds the player's request to join, which waits until it is accepted or declined.
inline bool HasWaitingRequest(IStoreTransaction& transaction, const std::string& chat, const std::string& userId) {
    for (const StoredDocument& line : transaction.DocumentsByRank(chat, std::nullopt, 0)) {
        const Json json = ParseJson(line.Json);
        if (!json.is_object() || json.value("type", -1) != static_cast<int>(GuildChatMessageType::System) ||
            json.value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin))
            continue;
        const Json members = json.value("members", Json::array());
        if (members.is_array() && !members.empty() && IsUser(members[0], userId))
            return true;
    }
    return false;
}

inline Json SystemLine(GuildSystemMessages subType, Json members, std::string message = "") {
    return {{"type", static_cast<int>(GuildChatMessageType::System)},
            {"subType", static_cast<int>(subType)},
            {"message", std::move(message)},
            {"members", std::move(members)}};
}

/// The guild, if the caller is one of its members.
inline std::optional<GuildInfo> CallersGuild(IStoreTransaction& transaction, std::string_view environment,
                                             const std::string& guildId, const std::string& userId) {
    std::optional<GuildInfo> guild = ReadGuild(transaction, environment, guildId);
    if (!guild || !guild->Members.ContainsKey(userId))
        return std::nullopt;
    return guild;
}

/// Runs `change` in one transaction on the guild, when the caller is one of its members, and gives what it refused:
/// `UserNotInGuild` for one who is not. `change` takes the transaction and the guild, and gives a code.
template <class Change>
Codes InCallersGuild(IBackendStore& store, std::string_view environment, const std::string& guildId,
                     const std::string& userId, const Change& change) {
    Codes refusal = Codes::None;
    store.Write([&](IStoreTransaction& transaction) {
        std::optional<GuildInfo> guild = CallersGuild(transaction, environment, guildId, userId);
        refusal = guild ? change(transaction, *guild) : Codes::UserNotInGuild;
    });
    return refusal;
}

/// The answer of a function that gives nothing but success or its refusal.
inline std::string Reply(Codes refusal) {
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

/// Takes a member out of the guild as leaving does: the last one deletes it with its chat and missions; else a leader's
/// rank passes to the highest rank (the first to join among equals), and the chat says who left. The member's own
/// social document is the caller's to change.
inline LeaveGuildStatusType RemoveMember(IStoreTransaction& transaction, std::string_view environment,
                                         const std::string& guildId, GuildInfo& guild, const std::string& userId,
                                         std::int64_t now, const std::string& lineId) {
    auto& members = guild.Members;
    if (members.Count() == 1) {
        for (const std::string& collection : {Chat(environment, guildId), Missions(environment, guildId)})
            for (const StoredDocument& document : transaction.DocumentsByRank(collection, std::nullopt, 0)) {
                transaction.RemoveDocument(collection, document.Id);
                transaction.Changed(collection + "/" + document.Id);
            }
        transaction.RemoveDocument(Guilds(environment), guildId);
        transaction.Changed(Guilds(environment) + "/" + guildId);
        return LeaveGuildStatusType::LeftGuildAndDeleted;
    }
    const bool wasLeader = members[userId].GuildRole == Leader;
    const Json leaver = UserOfMember(userId, guild);
    members.Remove(userId);
    if (wasLeader) {
        const auto outranks = [](const GuildMemberInfo& one, const GuildMemberInfo& other) {
            return one.GuildRole > other.GuildRole ||
                   (one.GuildRole == other.GuildRole && one.JoinDate < other.JoinDate);
        };
        std::string heir;
        for (const auto& [memberId, member] : members)
            if (heir.empty() || outranks(member, members[heir]))
                heir = memberId;
        members[heir].GuildRole = Leader;
        SetSocialGuild(transaction, environment, heir, guildId, &guild, Leader);
    }
    WriteGuild(transaction, environment, guildId, guild);
    AddLine(transaction, environment, guildId, lineId, now,
            SystemLine(GuildSystemMessages::Left, Json::array({leaver})));
    return LeaveGuildStatusType::LeftGuild;
}

/// What founding a guild and changing its info both set, the banner apart: the description, the language, whom it
/// admits, how keen it is, and the chapter that a joiner must have reached.
template <class Request>
inline bool AreValidSettings(const Request& request) {
    return GuildRules::IsValidDescription(request.Description.value_or("")) &&
           GuildRules::IsValidLanguage(request.Language.value_or("")) && IsDefined(request.GuildStatusType) &&
           request.GuildStatusType != GuildStatusType::Any && IsDefined(request.GuildActivityType) &&
           request.RequiredChapter >= 0 && request.RequiredChapter <= GuildRules::MaxRequiredChapter;
}

} // namespace GuildParts

} // namespace brackwold
