#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
#include "backend/guilds/guild_service.h"
#include "backend/guilds/guild_service_parts.h"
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

using namespace SocialDocuments;
using namespace GuildParts;

namespace {

/// Whom a line shows to have had an inbox message from the player: the member that he kicked, banned or took the lead
/// from has its notice, and the member whose gift request he helped has the gift.
std::optional<std::string> RecipientShownBy(const Json& line, const std::string& userId) {
    using enum GuildSystemMessages;
    const Json members = line.value("members", Json::array());
    if (!members.is_array() || members.empty())
        return std::nullopt;
    const auto idOf = [&](std::size_t index) -> std::optional<std::string> {
        if (index >= members.size() || !members[index].is_object())
            return std::nullopt;
        const std::string id = members[index].value("userId", "");
        return id.empty() || id == userId ? std::nullopt : std::optional(id);
    };
    const int type = line.value("type", -1);
    if (type == static_cast<int>(GuildChatMessageType::System)) {
        const int subType = line.value("subType", -1);
        const bool notified = subType == static_cast<int>(Kicked) || subType == static_cast<int>(Banned) ||
                              subType == static_cast<int>(TookOverGuild);
        return notified && IsUser(members[0], userId) ? idOf(1) : std::nullopt;
    }
    if (type == static_cast<int>(GuildChatMessageType::GiftRequest)) {
        const Json helpers = line.value("userInteractedIds", Json::array());
        return helpers.is_array() && std::ranges::find(helpers, Json(userId)) != helpers.end() ? idOf(0) : std::nullopt;
    }
    return std::nullopt;
}

/// Adds those whom the guild's chat shows to have had a message from the player.
void AddRecipientsShown(IStoreTransaction& transaction, const std::string& chat, const std::string& userId,
                        std::vector<std::string>& recipients) {
    for (const StoredDocument& stored : transaction.DocumentsByRank(chat, std::nullopt, 0)) {
        const Json line = ParseJson(stored.Json);
        if (!line.is_object())
            continue;
        if (const std::optional<std::string> recipient = RecipientShownBy(line, userId);
            recipient && std::ranges::find(recipients, *recipient) == recipients.end())
            recipients.push_back(*recipient);
    }
}

/// Leaves the messages in a player's inbox that came from the one whose account goes without his name.
void ForgetSender(IStoreTransaction& transaction, std::string_view environment, const std::string& recipientId,
                  const std::string& userId) {
    std::optional<Json> social = Read(transaction, Social(environment), recipientId);
    if (!social)
        return;
    const auto inbox = social->find("inbox");
    if (inbox == social->end() || !inbox->is_object() || !inbox->contains("messages") ||
        !(*inbox)["messages"].is_object())
        return;
    bool changed = false;
    for (auto& [id, message] : (*inbox)["messages"].items()) {
        const auto sender = message.is_object() ? message.find("sender") : message.end();
        if (sender == message.end() || !IsUser(*sender, userId))
            continue;
        *sender = NoOne();
        changed = true;
    }
    if (changed)
        Write(transaction, Social(environment), recipientId, *social);
}

/// A player's runs in a guild's missions still count for the guild, under no one's name; he collects nothing more.
void ForgetInMissions(IStoreTransaction& transaction, const std::string& missions, const std::string& userId) {
    for (const StoredDocument& stored : transaction.DocumentsByRank(missions, std::nullopt, 0)) {
        Json progress = ParseJson(stored.Json);
        if (!progress.is_object())
            continue;
        bool changed = false;
        if (const auto contributions = progress.find("memberContributions");
            contributions != progress.end() && contributions->is_object() && contributions->contains(userId)) {
            const Json runs = (*contributions)[userId];
            contributions->erase(userId);
            Json& unnamed = (*contributions)[""];
            if (!unnamed.is_object())
                unnamed = Json::object();
            for (const auto& [run, points] : runs.items())
                unnamed[std::to_string(unnamed.size())] = points;
            changed = true;
        }
        if (const auto collected = progress.find("collectedRewards");
            collected != progress.end() && collected->is_array()) {
            const auto kept = std::remove(collected->begin(), collected->end(), Json(userId));
            changed = changed || kept != collected->end();
            collected->erase(kept, collected->end());
        }
        if (changed)
            Write(transaction, missions, stored.Id, progress);
    }
}

} // namespace

void GuildService::ForgetAccount(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& userId, std::int64_t now) {
    const std::optional<Json> social = Read(transaction, Social(environment), userId);
    const std::string guildId = social ? social->value("guildId", "") : "";
    // Every guild that it was in or asked to join, and the one it is in: a player who joined before the guilds were
    // noted is found there alone.
    const Json history = Notes(transaction, environment, userId);
    std::vector<std::string> guilds;
    for (const Json& id : history["guilds"])
        if (id.is_string())
            guilds.push_back(id.get<std::string>());
    if (!guildId.empty() && std::ranges::find(guilds, guildId) == guilds.end())
        guilds.push_back(guildId);
    // The gifts and notices that it sent stay with those who got them, and can still be claimed, but name no one. Those
    // sent before their recipients were noted are found by the chats' lines that tell of them (a kick, a takeover, a
    // help), read before its leaving can take its last guild's chat with it, and among its guild's members.
    std::vector<std::string> recipients;
    for (const Json& id : history["recipients"])
        if (id.is_string())
            recipients.push_back(id.get<std::string>());
    for (const std::string& id : guilds)
        AddRecipientsShown(transaction, Chat(environment, id), userId, recipients);
    if (!guildId.empty())
        if (std::optional<GuildInfo> guild = CallersGuild(transaction, environment, guildId, userId)) {
            for (const auto& [memberId, member] : guild->Members)
                if (memberId != userId && std::ranges::find(recipients, memberId) == recipients.end())
                    recipients.push_back(memberId);
            RemoveMember(transaction, environment, guildId, *guild, userId, now, NewId());
        }
    for (const std::string& id : guilds)
        ForgetInGuild(transaction, environment, id, userId);
    for (const std::string& recipient : recipients)
        ForgetSender(transaction, environment, recipient, userId);
    transaction.RemoveDocument(History(environment), userId);
}

void GuildService::ForgetInGuild(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& guildId, const std::string& userId) {
    // What happened in the guild stays in its chat, told of no one; the player's own words, runs, requests and claims
    // go. A gift request that it helped keeps its count, without its id.
    const std::string chat = Chat(environment, guildId);
    for (const StoredDocument& stored : transaction.DocumentsByRank(chat, std::nullopt, 0)) {
        Json line = ParseJson(stored.Json);
        if (!line.is_object())
            continue;
        bool changed = false;
        if (NamesUser(line, userId)) {
            if (!OutlivesItsMembers(line)) {
                transaction.RemoveDocument(chat, stored.Id);
                transaction.Changed(chat + "/" + stored.Id);
                continue;
            }
            for (Json& member : line["members"])
                if (IsUser(member, userId))
                    member = NoOne();
            changed = true;
        }
        if (const auto helpers = line.find("userInteractedIds"); helpers != line.end() && helpers->is_array())
            for (Json& helper : *helpers)
                if (helper == userId) {
                    helper = "";
                    changed = true;
                }
        if (changed)
            Write(transaction, chat, stored.Id, line, line.value("timestamp", std::int64_t{0}));
    }
    if (std::optional<GuildInfo> guild = ReadGuild(transaction, environment, guildId);
        guild && guild->Banned && guild->Banned->Remove(userId))
        WriteGuild(transaction, environment, guildId, *guild);
    ForgetInMissions(transaction, Missions(environment, guildId), userId);
}

} // namespace brackwold
