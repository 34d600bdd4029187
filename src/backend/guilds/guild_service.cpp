#include "backend/guilds/guild_service.h"

#include "backend/claim_answers.h"
#include "backend/guilds/guild_mission_service.h"
#include "backend/guilds/guild_rules.h"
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

namespace {

using Codes = BackendResponseCodes;
using enum GuildRoleType;

constexpr int MaxMembers = 20;
constexpr int MaxTag = 9999;
constexpr int SearchResults = 50;
constexpr int SearchScanned = 500;
constexpr int LeaderboardRows = 200;
constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
constexpr std::int64_t TrimPeriodMs = 60LL * 60 * 1000;
/// Far more guilds than a player joins or asks to join in the life of an account.
constexpr std::size_t GuildsNotedBeforeLook = 20;

std::string Guilds(std::string_view environment) {
    return std::string(environment) + "-guilds";
}

std::string Chat(std::string_view environment, std::string_view guildId) {
    return Guilds(environment) + "/" + std::string(guildId) + "/chat";
}

std::string Missions(std::string_view environment, std::string_view guildId) {
    return Guilds(environment) + "/" + std::string(guildId) + "/guildMissions";
}

/// The guilds that a player joined, founded or asked to join, by uid: the chats that may hold the player's lines.
std::string History(std::string_view environment) {
    return std::string(environment) + "-guild-history";
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

GuildRoleType RoleOf(const Json& member) {
    const int role = member.value("role", 0);
    return role >= 0 && role <= 3 ? static_cast<GuildRoleType>(role) : Member;
}

bool CanPerform(GuildRoleType role, GuildUserManageRequestType action) {
    using enum GuildUserManageRequestType;
    if (role == CoLeader || role == Leader)
        return true;
    return role == Officer && (action == Accept || action == Decline || action == Kick);
}

/// The sum of the members' chapters, which orders the ranking.
std::int64_t Progression(const Json& guild) {
    std::int64_t total = 0;
    const Json members = guild.value("members", Json::object());
    for (const auto& [id, member] : members.items())
        total += member.value("highestUnlockedChapter", 0) + member.value("highestUnlockedChapterHard", 0);
    return total;
}

void WriteGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& guildId,
                const Json& guild) {
    Write(transaction, Guilds(environment), guildId, guild, Progression(guild), Lower(guild.value("name", "")));
}

/// The summary of the guild in a member's social document.
Json Summary(const Json& guild, GuildRoleType role, const Json* kept) {
    Json summary = {{"name", guild.value("name", "")},
                    {"tag", guild.value("tag", 0)},
                    {"role", static_cast<int>(role)},
                    {"banner", guild.value("banner", Json::object())},
                    {"lastHelpRequest", 0},
                    {"lastGuildMissionId", ""},
                    {"guildLeague", guild.value("guildLeague", 1)},
                    {"guildProgress", Progression(guild)}};
    if (kept && kept->is_object()) {
        summary["lastHelpRequest"] = kept->value("lastHelpRequest", std::int64_t{0});
        summary["lastGuildMissionId"] = kept->value("lastGuildMissionId", "");
    }
    return summary;
}

/// A member entry, from the player's own social document.
Json MemberEntry(const Json& social, GuildRoleType role, std::int64_t now) {
    const Json stats = social.value("stats", Json::object());
    return {{"name", social.value("name", "")},
            {"joinDate", now},
            {"lastOnline", social.value("lastOnline", now)},
            {"highestUnlockedChapter", stats.value("highestUnlockedChapter", 0)},
            {"highestUnlockedChapterHard", stats.value("highestUnlockedChapterHard", 0)},
            {"picture", social.value("picture", "")},
            {"role", static_cast<int>(role)},
            {"battlePass", social.value("battlePass", Json::object())}};
}

Json UserJson(const std::string& userId, const Json& social) {
    return {{"userId", userId}, {"name", social.value("name", "")}};
}

Json UserOfMember(const std::string& userId, const Json& guild) {
    return {{"userId", userId}, {"name", guild["members"].value(userId, Json::object()).value("name", "")}};
}

Json BannerJson(const GuildBannerData& banner) {
    return {{"frame", banner.Frame},
            {"frameColor", banner.FrameColor},
            {"bgPattern", banner.BgPattern},
            {"bgColor", banner.BgColor},
            {"icon", banner.Icon}};
}

GuildBannerData BannerOf(const Json& guild) {
    return FromJson<GuildBannerData>(guild.value("banner", Json::object()), JsonFormat::Wire());
}

/// Sets or clears the player's guild in the social document.
void SetSocialGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& userId,
                    const std::string& guildId, const Json* guild, GuildRoleType role, std::int64_t leftAt = 0) {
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
Json InboxJson(MessageType type, int subType, std::string content, Json sender, Json items, std::int64_t now) {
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
Json NoOne() {
    return {{"userId", ""}, {"name", ""}};
}

/// A player's notes of the places that may hold his name, so that they can be found when his account goes: `guilds`,
/// whose chats he wrote into, and `recipients`, whose inboxes hold a message from him.
Json Notes(IStoreTransaction& transaction, std::string_view environment, const std::string& userId) {
    std::optional<Json> history = Read(transaction, History(environment), userId);
    if (!history || !history->is_object())
        history = Json::object();
    for (const char* list : {"guilds", "recipients"})
        if (!(*history)[list].is_array())
            (*history)[list] = Json::array();
    return std::move(*history);
}

void NoteRecipient(IStoreTransaction& transaction, std::string_view environment, const std::string& senderId,
                   const std::string& recipientId) {
    Json history = Notes(transaction, environment, senderId);
    Json& recipients = history["recipients"];
    if (std::ranges::find(recipients, Json(recipientId)) != recipients.end())
        return;
    recipients.push_back(recipientId);
    transaction.PutDocument(History(environment), senderId, JsonText(history), 0, "");
}

/// Puts a message from a player into another's inbox.
void SendInbox(IStoreTransaction& transaction, std::string_view environment, const std::string& senderId,
               const std::string& userId, const std::string& messageId, Json message) {
    std::optional<Json> social = Read(transaction, Social(environment), userId);
    if (!social)
        return;
    (*social)["inbox"]["messages"][messageId] = std::move(message);
    Write(transaction, Social(environment), userId, *social);
    NoteRecipient(transaction, environment, senderId, userId);
}

int GiftAmount(const GuildGiftSettings& gift, int chapter) {
    if (gift.AmountPerChapter.empty())
        return 0;
    const int last = static_cast<int>(gift.AmountPerChapter.size()) - 1;
    return gift.AmountPerChapter[std::clamp(chapter - 1, 0, last)];
}

} // namespace

GuildService::GuildService(const IClock& clock, IEntropy& entropy, IBackendStore& store, const ServerConfig& config)
    : _clock(clock),
      _entropy(entropy),
      _store(store),
      _config(config),
      _chatLines(config.Guilds.ChatLinesPerMinute, 60'000),
      _missions(std::make_unique<GuildMissionService>(clock, store, config)) {}

GuildService::~GuildService() = default;

void GuildService::WriteGuildDocument(IStoreTransaction& transaction, const std::string& environment,
                                      const std::string& guildId, const Json& guild) {
    WriteGuild(transaction, environment, guildId, guild);
}

void GuildService::Install(BackendServer& server) {
    const auto add = [&](const char* name, std::string (GuildService::*function)(const Context&)) {
        server.AddFunction(name, [this, function](const Context& context) { return (this->*function)(context); });
    };
    add(BackendFunctions::CreateGuildFunc, &GuildService::CreateGuild);
    add(BackendFunctions::ChangeGuildInfoFunc, &GuildService::ChangeGuildInfo);
    add(BackendFunctions::SearchGuildFunc, &GuildService::SearchGuilds);
    add(BackendFunctions::JoinGuildFunc, &GuildService::JoinGuild);
    add(BackendFunctions::LeaveGuildFunc, &GuildService::LeaveGuild);
    add(BackendFunctions::GetGuildFunc, &GuildService::GetGuild);
    add(BackendFunctions::ManageUserFunc, &GuildService::ManageUser);
    add(BackendFunctions::SendMessageFunc, &GuildService::SendChatMessage);
    add(BackendFunctions::GetGuildLeaderboardsFunc, &GuildService::Leaderboards);
    add(BackendFunctions::TakeOverGuildFunc, &GuildService::TakeOverGuild);
    _missions->Install(server);
    server.AddJob([this](std::int64_t now) {
        // One node takes each run; the others find it done.
        bool isTaken = false;
        _store.Write([&](IStoreTransaction& transaction) {
            isTaken = transaction.TakeJobRun("guild-chat-trim", now, TrimPeriodMs);
        });
        if (isTaken)
            TrimChats();
    });
}

std::int64_t GuildService::Now() const {
    return _clock.UtcNow().ToUnixTimeMilliseconds();
}

std::string GuildService::NewId() {
    // Ids rise with the time, so that equal timestamps still sort in the order the lines were made.
    return fmt::format("{:012x}{}", Now(), ToHex(_entropy.NextBytes(6)));
}

bool GuildService::IsValidBanner(const GuildBannerData& banner) const {
    const GuildSettings& limits = _config.Guilds;
    const auto inside = [](int index, int count) { return index >= 0 && index < count; };
    return inside(banner.Frame, limits.BannerFrames) && inside(banner.FrameColor, limits.BannerFrameColors) &&
           inside(banner.BgPattern, limits.BannerPatterns) && inside(banner.BgColor, limits.BannerPatternColors) &&
           inside(banner.Icon, limits.BannerIcons);
}

void GuildService::CountChatLine(const std::string& userId) {
    const std::lock_guard lock(_mutex);
    if (!_chatLines.TryCount(userId, Now()))
        throw FunctionsError(CallableStatusCode::ResourceExhausted);
}

bool GuildService::Exists(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId) {
    const std::optional<Json> guild = Read(transaction, Guilds(environment), guildId);
    return guild && !guild->value("members", Json::object()).empty();
}

bool GuildService::IsMember(IStoreTransaction& transaction, const std::string& environment, const std::string& guildId,
                            const std::string& userId) {
    const std::optional<Json> guild = Read(transaction, Guilds(environment), guildId);
    return guild && guild->contains("members") && (*guild)["members"].contains(userId);
}

void GuildService::RefreshMember(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& userId, const Json& social) {
    const std::string guildId = social.value("guildId", "");
    if (guildId.empty())
        return;
    std::optional<Json> guild = Read(transaction, Guilds(environment), guildId);
    if (!guild || !(*guild)["members"].contains(userId))
        return;
    Json& member = (*guild)["members"][userId];
    const Json fresh = MemberEntry(social, RoleOf(member), member.value("joinDate", std::int64_t{0}));
    Json updated = member;
    for (const char* field :
         {"name", "picture", "highestUnlockedChapter", "highestUnlockedChapterHard", "battlePass", "lastOnline"})
        updated[field] = fresh[field];
    if (updated == member)
        return;
    member = std::move(updated);
    WriteGuild(transaction, environment, guildId, *guild);
}

namespace {

/// Adds a line to the guild's chat. Its time rises within the guild even when the clock does not.
std::string AddLine(IStoreTransaction& transaction, std::string_view environment, const std::string& guildId,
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
void NoteGuild(IStoreTransaction& transaction, std::string_view environment, const std::string& userId,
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
bool IsUser(const Json& info, const std::string& userId) {
    const auto id = info.is_object() ? info.find("userId") : info.end();
    return id != info.end() && *id == userId;
}

/// Whether the line names the player, as its sender or as whom it tells of.
bool NamesUser(const Json& line, const std::string& userId) {
    const auto members = line.find("members");
    return members != line.end() && members->is_array() &&
           std::ranges::any_of(*members, [&](const Json& member) { return IsUser(member, userId); });
}

/// Whether a line that names a player whose account is gone still tells the guild something: what happened in it (who
/// joined, left, was promoted or kicked), and a pass owner's line, whose gift the others may still claim. A request to
/// join holds the applicant's note, and can no longer be answered.
bool OutlivesItsMembers(const Json& line) {
    using enum GuildChatMessageType;
    const int type = line.value("type", -1);
    if (type == static_cast<int>(System))
        return line.value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin);
    return type == static_cast<int>(BattlePassOwnership);
}

/// Whether the guild's chat holds the player's request to join, which waits until it is accepted or declined.
bool HasWaitingRequest(IStoreTransaction& transaction, const std::string& chat, const std::string& userId) {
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

Json SystemLine(GuildSystemMessages subType, Json members, std::string message = "") {
    return {{"type", static_cast<int>(GuildChatMessageType::System)},
            {"subType", static_cast<int>(subType)},
            {"message", std::move(message)},
            {"members", std::move(members)}};
}

/// The guild, if the caller is one of its members.
std::optional<Json> CallersGuild(IStoreTransaction& transaction, std::string_view environment,
                                 const std::string& guildId, const std::string& userId) {
    std::optional<Json> guild = Read(transaction, Guilds(environment), guildId);
    if (!guild || !(*guild).contains("members") || !(*guild)["members"].contains(userId))
        return std::nullopt;
    return guild;
}

/// Takes a member out of the guild as leaving does: the last one deletes it with its chat and missions; else a leader's
/// rank passes to the highest rank (the first to join among equals), and the chat says who left. The member's own
/// social document is the caller's to change.
LeaveGuildStatusType RemoveMember(IStoreTransaction& transaction, std::string_view environment,
                                  const std::string& guildId, Json& guild, const std::string& userId, std::int64_t now,
                                  const std::string& lineId) {
    Json& members = guild["members"];
    if (members.size() == 1) {
        for (const std::string& collection : {Chat(environment, guildId), Missions(environment, guildId)})
            for (const StoredDocument& document : transaction.DocumentsByRank(collection, std::nullopt, 0)) {
                transaction.RemoveDocument(collection, document.Id);
                transaction.Changed(collection + "/" + document.Id);
            }
        transaction.RemoveDocument(Guilds(environment), guildId);
        transaction.Changed(Guilds(environment) + "/" + guildId);
        return LeaveGuildStatusType::LeftGuildAndDeleted;
    }
    const bool wasLeader = RoleOf(members[userId]) == Leader;
    const Json leaver = UserOfMember(userId, guild);
    members.erase(userId);
    if (wasLeader) {
        std::string heir;
        for (const auto& [memberId, member] : members.items())
            if (heir.empty() || RoleOf(member) > RoleOf(members[heir]) ||
                (RoleOf(member) == RoleOf(members[heir]) &&
                 member.value("joinDate", std::int64_t{0}) < members[heir].value("joinDate", std::int64_t{0})))
                heir = memberId;
        members[heir]["role"] = static_cast<int>(Leader);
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
bool AreValidSettings(const Request& request) {
    return GuildRules::IsValidDescription(request.Description.value_or("")) &&
           GuildRules::IsValidLanguage(request.Language.value_or("")) && IsDefined(request.GuildStatusType) &&
           request.GuildStatusType != GuildStatusType::Any && IsDefined(request.GuildActivityType) &&
           request.RequiredChapter >= 0 && request.RequiredChapter <= GuildRules::MaxRequiredChapter;
}

} // namespace

std::string GuildService::CreateGuild(const Context& context) {
    const auto request = Content<CreateGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    if (!request.Name || !GuildRules::IsValidName(*request.Name) || !AreValidSettings(request) ||
        !IsValidBanner(request.Banner))
        return Refused(Codes::InvalidRequest);
    const std::int64_t now = Now();
    const std::string guildId = NewId();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        if (!social->value("guildId", "").empty()) {
            // Received twice, the second finds the guild that the first made, led by the caller.
            const Json summary = social->value("guild", Json::object());
            if (summary.value("name", "") != *request.Name || summary.value("role", 0) != static_cast<int>(Leader))
                refusal = Codes::UserAlreadyInGuild;
            return;
        }
        // Foundings of one name take their tags one after another, each finding the guilds made before it.
        transaction.Hold(Guilds(environment) + " named " + Lower(*request.Name));
        std::vector<bool> taken(MaxTag + 1);
        for (const StoredDocument& other : transaction.DocumentsByLabel(Guilds(environment), Lower(*request.Name), 0)) {
            const Json json = ParseJson(other.Json);
            if (json.value("name", "") == *request.Name && json.value("tag", 0) > 0 && json.value("tag", 0) <= MaxTag)
                taken[json.value("tag", 0)] = true;
        }
        const auto free = std::find(taken.begin() + 1, taken.end(), false);
        if (free == taken.end())
            return void(refusal = Codes::GuildNameAlreadyExistsAndAllTagsTaken);
        Json guild = {{"name", *request.Name},
                      {"description", request.Description.value_or("")},
                      {"language", request.Language.value_or("")},
                      {"requiredChapter", request.RequiredChapter},
                      {"tag", static_cast<int>(free - taken.begin())},
                      {"lastActivity", now},
                      {"guildLeague", 1},
                      {"guildPromoted", ""},
                      {"guildActivityType", static_cast<int>(request.GuildActivityType)},
                      {"guildStatusType", static_cast<int>(request.GuildStatusType)},
                      {"members", {{context.UserId, MemberEntry(*social, Leader, now)}}},
                      {"banner", BannerJson(request.Banner)}};
        WriteGuild(transaction, environment, guildId, guild);
        SetSocialGuild(transaction, environment, context.UserId, guildId, &guild, Leader);
        NoteGuild(transaction, environment, context.UserId, guildId);
        AddLine(transaction, environment, guildId, lineId, now,
                SystemLine(GuildSystemMessages::CreatedGuild, Json::array({UserJson(context.UserId, *social)})));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

std::string GuildService::ChangeGuildInfo(const Context& context) {
    const auto request = Content<ChangeGuildInfoRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    if (!AreValidSettings(request) || !IsValidBanner(request.Banner))
        return Refused(Codes::InvalidRequest);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        const GuildRoleType role = RoleOf((*guild)["members"][context.UserId]);
        if (role != CoLeader && role != Leader)
            return void(refusal = Codes::UserHasInsufficientGuildPermissions);
        (*guild)["description"] = request.Description.value_or("");
        (*guild)["language"] = request.Language.value_or("");
        (*guild)["guildStatusType"] = static_cast<int>(request.GuildStatusType);
        (*guild)["guildActivityType"] = static_cast<int>(request.GuildActivityType);
        (*guild)["requiredChapter"] = request.RequiredChapter;
        (*guild)["banner"] = BannerJson(request.Banner);
        (*guild)["lastActivity"] = now;
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        for (const auto& [userId, member] : (*guild)["members"].items())
            SetSocialGuild(transaction, environment, userId, *request.GuildId, &*guild, RoleOf(member));
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::ChangedGuildInfo, Json::array({UserOfMember(context.UserId, *guild)})));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

std::string GuildService::SearchGuilds(const Context& context) {
    const auto request = Content<GuildSearchRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    std::string name = request.Name.value_or("");
    std::optional<int> tag;
    if (const std::size_t hash = name.rfind('#'); hash != std::string::npos) {
        const std::string digits = name.substr(hash + 1);
        if (!digits.empty() && digits.size() <= 4 &&
            std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            tag = std::stoi(digits);
        name = name.substr(0, hash);
    }
    if (name.size() > 96)
        return Refused<SearchGuildResponse>(Codes::InvalidRequest);
    const bool byName = !name.empty();
    const std::string language = request.Language.value_or("-1");
    SearchGuildResponse response{.Result = std::vector<SearchResponse>{}};
    // A plain name search keeps every guild it reads; filters and tags read more to find as many.
    const int scanned = byName && !tag ? SearchResults : SearchScanned;
    _store.Read([&](IStoreTransaction& transaction) {
        for (const StoredDocument& document : transaction.DocumentsByLabel(Guilds(environment), Lower(name), scanned)) {
            // The label's index holds the guilds, not their chats and missions, which lie in collections of their own.
            const Json guild = ParseJson(document.Json);
            if (tag && guild.value("tag", 0) != *tag)
                continue;
            if (!byName) {
                // A guild of no language, as a new guild is at first, takes players of every language.
                const std::string own = guild.value("language", "");
                if (language != "-1" && own != language && !own.empty())
                    continue;
                if (request.GuildStatus != -1 && guild.value("guildStatusType", 0) != request.GuildStatus)
                    continue;
                if (request.Activity != -1 && guild.value("guildActivityType", 0) != request.Activity)
                    continue;
                if (Progression(guild) < request.MinPoints)
                    continue;
            }
            const int members = static_cast<int>(guild.value("members", Json::object()).size());
            if (members == 0)
                continue;
            response.Result->push_back(
                {.GuildId = document.Id,
                 .Members = members,
                 .Name = guild.value("name", ""),
                 .Tag = guild.value("tag", 0),
                 .Language = guild.value("language", ""),
                 .Description = guild.value("description", ""),
                 .GuildStatusType = static_cast<GuildStatusType>(guild.value("guildStatusType", 0)),
                 .GuildActivityType = static_cast<GuildActivityType>(guild.value("guildActivityType", 0)),
                 .RequiredChapter = guild.value("requiredChapter", 0),
                 .TotalChapters = static_cast<int>(Progression(guild)),
                 .Banner = BannerOf(guild),
                 .GuildLeague = guild.value("guildLeague", 1)});
            if (static_cast<int>(response.Result->size()) == SearchResults)
                break;
        }
    });
    return Answer(response);
}

std::string GuildService::JoinGuild(const Context& context) {
    const auto request = Content<JoinGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    if (!GuildRules::IsValidText(request.Message.value_or(""), GuildRules::MaxJoinNoteCharacters))
        return Refused<JoinGuildResponse>(Codes::InvalidRequest);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    JoinGuildResponse response;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        response = {};
        std::optional<Json> guild = Read(transaction, Guilds(environment), *request.GuildId);
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        const std::string current = social->value("guildId", "");
        if (current == *request.GuildId)
            return;
        if (!current.empty())
            return void(refusal = Codes::UserAlreadyInGuild);
        if (!guild || (*guild)["members"].empty())
            return void(refusal = Codes::GuildDoesNotExist);
        if (static_cast<int>((*guild)["members"].size()) >= MaxMembers)
            return void(refusal = Codes::GuildIsFull);
        const auto status = static_cast<GuildStatusType>(guild->value("guildStatusType", 0));
        if (status == GuildStatusType::InviteOnly)
            return void(refusal = Codes::GuildIsInviteOnly);
        if (now < social->value("guildLeftAt", std::int64_t{0}) + _config.Guilds.JoinCooldownSeconds * 1000LL)
            return void(refusal = Codes::UserOnGuildJoiningCooldown);
        if (social->value("stats", Json::object()).value("highestUnlockedChapter", 0) <
            guild->value("requiredChapter", 0))
            return void(refusal = Codes::InvalidRequest);
        if (status == GuildStatusType::ApprovalRequired) {
            response.GuildJoinStatusType = GuildJoinStatusType::WaitingForApproval;
            // A request asked again while one waits adds nothing.
            if (HasWaitingRequest(transaction, Chat(environment, *request.GuildId), context.UserId))
                return;
            NoteGuild(transaction, environment, context.UserId, *request.GuildId);
            AddLine(transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::RequestToJoin, Json::array({UserJson(context.UserId, *social)}),
                               request.Message.value_or("")));
            return;
        }
        (*guild)["members"][context.UserId] = MemberEntry(*social, Member, now);
        (*guild)["lastActivity"] = now;
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, Member);
        NoteGuild(transaction, environment, context.UserId, *request.GuildId);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::Joined, Json::array({UserJson(context.UserId, *social)})));
    });
    return refusal == Codes::None ? Answer(response) : Refused<JoinGuildResponse>(refusal);
}

std::string GuildService::LeaveGuild(const Context& context) {
    const auto request = Content<LeaveGuildDTO>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    LeaveGuildResponse response;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        response = {};
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        if ((*guild)["members"].size() == 1 && !request.IsConfirmation) {
            response.LeaveGuildStatusType = LeaveGuildStatusType::LastMemberConfirmNeeded;
            return;
        }
        response.LeaveGuildStatusType =
            RemoveMember(transaction, environment, *request.GuildId, *guild, context.UserId, now, lineId);
        SetSocialGuild(transaction, environment, context.UserId, "", nullptr, Member, now);
    });
    return refusal == Codes::None ? Answer(response) : Refused<LeaveGuildResponse>(refusal);
}

std::string GuildService::GetGuild(const Context& context) {
    const auto request = Content<JoinGuildRequest>(context.Request);
    Require(IsId(request.GuildId));
    std::optional<Json> guild;
    bool isRequested = false;
    _store.Read([&](IStoreTransaction& transaction) {
        guild = Read(transaction, Guilds(context.Request.Environment), *request.GuildId);
        isRequested =
            guild && !(*guild)["members"].contains(context.UserId) &&
            HasWaitingRequest(transaction, Chat(context.Request.Environment, *request.GuildId), context.UserId);
    });
    if (!guild || (*guild)["members"].empty())
        return Refused<GuildInfoResponse>(Codes::GuildDoesNotExist);
    const GuildInfo info = FromJson<GuildInfo>(*guild, JsonFormat::Wire());
    GuildInfoResponse response{.GuildId = request.GuildId,
                               .Tag = info.Tag,
                               .Name = info.Name,
                               .Description = info.Description,
                               .Language = info.Language,
                               .GuildStatusType = info.GuildStatusType,
                               .GuildActivityType = info.GuildActivityType,
                               .RequiredChapter = info.RequiredChapter,
                               .Members = std::vector<GuildMember>{},
                               .LastActivity = info.LastActivity,
                               .Banner = info.Banner,
                               .GuildLeague = info.GuildLeague,
                               .JoinRequestPending = isRequested};
    for (const auto& [userId, member] : info.Members)
        response.Members->push_back({.Name = member.Name,
                                     .UserId = userId,
                                     .IsCurrentUser = userId == context.UserId,
                                     .GuildRole = member.GuildRole,
                                     .Picture = member.Picture,
                                     .LastOnline = member.LastOnline,
                                     .HighestUnlockedChapter = member.HighestUnlockedChapter,
                                     .HighestUnlockedChapterHard = member.HighestUnlockedChapterHard,
                                     .BattlePassData = member.BattlePassData});
    return Answer(response);
}

std::string GuildService::ManageUser(const Context& context) {
    using enum GuildUserManageRequestType;
    const auto request = Content<GuildUserManagementRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    const GuildUserManageRequestType action = request.GuildUserManageRequestType;
    Require(IsId(request.GuildId) && IsDefined(action));
    const bool aboutRequest = action == Accept || action == Decline;
    Require(aboutRequest ? IsId(request.DocumentID) : IsId(request.UserId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        Json& members = (*guild)["members"];
        const GuildRoleType actorRole = RoleOf(members[context.UserId]);
        if (!CanPerform(actorRole, action))
            return void(refusal = Codes::UserHasInsufficientGuildPermissions);
        const Json actor = UserOfMember(context.UserId, *guild);
        const std::string chat = Chat(environment, *request.GuildId);
        if (aboutRequest) {
            const std::optional<Json> petition = Read(transaction, chat, *request.DocumentID);
            if (!petition || petition->value("type", -1) != 0 ||
                petition->value("subType", -1) != static_cast<int>(GuildSystemMessages::RequestToJoin) ||
                petition->value("members", Json::array()).empty())
                return void(refusal = Codes::PetitionDoesNotExist);
            const std::string applicant = (*petition)["members"][0].value("userId", "");
            transaction.RemoveDocument(chat, *request.DocumentID);
            transaction.Changed(chat + "/" + *request.DocumentID);
            const std::optional<Json> social = Read(transaction, Social(environment), applicant);
            // A line about a request names the applicant first, whom it is about and whose profile it opens; the
            // officer who answered is second. The other lines name the actor first.
            if (action == Decline) {
                AddLine(transaction, environment, *request.GuildId, lineId, now,
                        SystemLine(GuildSystemMessages::Declined, Json::array({(*petition)["members"][0], actor})));
                return;
            }
            // An applicant who joined another guild meanwhile, or whose account is gone, can no longer be let in.
            if (!social || !social->value("guildId", "").empty()) {
                AddLine(
                    transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::RequestNoLongerValid, Json::array({(*petition)["members"][0]})));
                return void(refusal = Codes::UserNoLongerInGuild);
            }
            if (static_cast<int>(members.size()) >= MaxMembers)
                return void(refusal = Codes::GuildIsFull);
            members[applicant] = MemberEntry(*social, Member, now);
            WriteGuild(transaction, environment, *request.GuildId, *guild);
            SetSocialGuild(transaction, environment, applicant, *request.GuildId, &*guild, Member);
            AddLine(transaction, environment, *request.GuildId, lineId, now,
                    SystemLine(GuildSystemMessages::Accepted, Json::array({UserJson(applicant, *social), actor})));
            return;
        }
        const std::string& target = *request.UserId;
        if (!members.contains(target))
            return void(refusal = Codes::UserNoLongerInGuild);
        const GuildRoleType targetRole = RoleOf(members[target]);
        if (target == context.UserId || actorRole <= targetRole)
            return void(refusal = Codes::UserHasInsufficientGuildPermissions);
        const Json subject = UserOfMember(target, *guild);
        GuildSystemMessages said = GuildSystemMessages::Kicked;
        if (action == Kick || action == Ban) {
            members.erase(target);
            if (action == Ban)
                (*guild)["banned"][target] = now;
            SetSocialGuild(transaction, environment, target, "", nullptr, Member);
            SendInbox(transaction, environment, context.UserId, target, inboxId,
                      InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildKicked),
                                guild->value("name", ""), actor, Json::array(), now));
            said = action == Ban ? GuildSystemMessages::Banned : GuildSystemMessages::Kicked;
        } else if (action == Promote) {
            if (targetRole == Leader)
                return void(refusal = Codes::CantPromoteMore);
            const auto promoted = static_cast<GuildRoleType>(static_cast<int>(targetRole) + 1);
            members[target]["role"] = static_cast<int>(promoted);
            // A co-leader made leader takes the leadership from the one who made it.
            if (promoted == Leader) {
                members[context.UserId]["role"] = static_cast<int>(CoLeader);
                SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, CoLeader);
            }
            SetSocialGuild(transaction, environment, target, *request.GuildId, &*guild, promoted);
            said = GuildSystemMessages::Promoted;
        } else {
            if (targetRole == Member)
                return void(refusal = Codes::CantDemoteMore);
            const auto demoted = static_cast<GuildRoleType>(static_cast<int>(targetRole) - 1);
            members[target]["role"] = static_cast<int>(demoted);
            SetSocialGuild(transaction, environment, target, *request.GuildId, &*guild, demoted);
            said = GuildSystemMessages::Demoted;
        }
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(said, Json::array({actor, subject})));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

std::string GuildService::SendChatMessage(const Context& context) {
    using enum GuildChatMessageType;
    const auto request = Content<SendGuildMessageRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const GuildChatMessageType type = request.MessageType;
    const std::string message = request.Message.value_or("");
    if (!IsDefined(type) || type == System || type == GuildMissionComplete)
        return Refused(Codes::InvalidRequest);
    const bool isClaim = type == InteractedWithDonation || type == BattlePassClaimedGift;
    const bool isNumber = !message.empty() && message.size() <= 9 &&
                          std::ranges::all_of(message, [](char c) { return c >= '0' && c <= '9'; });
    if ((type == Text && (message.empty() || !GuildRules::IsValidText(message, GuildRules::MaxChatCharacters))) ||
        ((type == NewAreaUnlocked || type == NewHardAreaUnlocked) && !isNumber) ||
        ((type == ShareRun || type == GiftRequest || type == GuildOfferBought) &&
         message.size() > GuildRules::MaxPayloadBytes) ||
        (isClaim && !IsId(request.Message)))
        return Refused(Codes::InvalidRequest);
    const std::optional<std::string> requestId = isClaim ? request.RequestId : std::nullopt;
    Require(!requestId || ClaimAnswers::IsRequestId(*requestId));
    CountChatLine(context.UserId);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    // A claim names its line and what kind of gift it takes.
    const Json claim = {{"guild", *request.GuildId}, {"type", static_cast<int>(type)}, {"message", message}};
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        const std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        // A claim sent again is answered as the first one was, even after the caller left the guild. The caller's
        // document comes before its answers, as in every claim of the caller.
        if (requestId && ClaimAnswers::Find(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc,
                                            *requestId, claim))
            return;
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        const Json author = UserJson(context.UserId, *social);
        Json line = {
            {"type", static_cast<int>(type)}, {"subType", 0}, {"message", message}, {"members", Json::array({author})}};
        const std::string chat = Chat(environment, *request.GuildId);
        switch (type) {
        case GiftRequest: {
            // Which of the gifts is the player's choice; what and how much is the service's.
            int itemId = 0;
            try {
                itemId = ParseJson(message).at("Payout").at("Id").get<int>();
            } catch (const std::exception&) {
                return void(refusal = Codes::InvalidRequest);
            }
            const auto gift = std::ranges::find(_config.Guilds.Gifts, itemId, &GuildGiftSettings::ItemId);
            if (gift == _config.Guilds.Gifts.end())
                return void(refusal = Codes::InvalidRequest);
            Json& summary = (*social)["guild"];
            const std::int64_t last = summary.value("lastHelpRequest", std::int64_t{0});
            if (now < last + _config.Guilds.GiftRequestCooldownHours * 3600'000LL)
                return void(refusal = Codes::DonationRequestCooldown);
            const int chapter = social->value("stats", Json::object()).value("highestUnlockedChapter", 0);
            line["item"] = {{"Id", itemId}, {"Amount", GiftAmount(*gift, chapter)}, {"Level", 0}};
            line["maxDonation"] = _config.Guilds.MaxDonation;
            line["message"] = "";
            summary["lastHelpRequest"] = now;
            Write(transaction, Social(environment), context.UserId, *social);
            break;
        }
        case InteractedWithDonation:
        case BattlePassClaimedGift: {
            std::optional<Json> target = Read(transaction, chat, message);
            const GuildChatMessageType wanted = type == InteractedWithDonation ? GiftRequest : BattlePassOwnership;
            if (!target || target->value("type", -1) != static_cast<int>(wanted) ||
                target->value("members", Json::array()).empty())
                return void(refusal = Codes::InvalidRequest);
            const std::string owner = (*target)["members"][0].value("userId", "");
            Json& helpers = (*target)["userInteractedIds"];
            if (!helpers.is_array())
                helpers = Json::array();
            if (owner == context.UserId)
                return void(refusal = Codes::InvalidRequest);
            if (std::ranges::find(helpers, Json(context.UserId)) != helpers.end())
                return void(refusal = type == InteractedWithDonation ? Codes::MaximumDonationsReached
                                                                     : Codes::RewardsAlreadyCollected);
            if (type == InteractedWithDonation && static_cast<int>(helpers.size()) >= target->value("maxDonation", 0))
                return void(refusal = Codes::MaximumDonationsReached);
            helpers.push_back(context.UserId);
            Write(transaction, chat, message, *target, target->value("timestamp", std::int64_t{0}));
            if (type == InteractedWithDonation)
                SendInbox(transaction, environment, context.UserId, owner, inboxId,
                          InboxJson(MessageType::GuildGift, 0, "", author,
                                    Json::array({target->value("item", Json::object())}), now));
            if (requestId)
                ClaimAnswers::Keep(transaction, environment, context.UserId, BackendFunctions::SendMessageFunc,
                                   *requestId, claim, Json::object());
            break;
        }
        case GuildOfferBought:
            // What the members get from a bought offer is the service's to say, never the buyer's client's; until it
            // says so the line names no items.
            line["message"] = "[]";
            break;
        case BattlePassOwnership:
            if (social->value("battlePass", Json::object()).value("battlePassType", 0) != 1)
                return void(refusal = Codes::InvalidRequest);
            line["message"] = "";
            break;
        default: break;
        }
        AddLine(transaction, environment, *request.GuildId, lineId, now, std::move(line));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

std::string GuildService::Leaderboards(const Context& context) {
    GuildLeaderboardResponse response{.Entries = std::vector<GuildLeaderboardEntry>{}};
    _store.Read([&](IStoreTransaction& transaction) {
        std::vector<StoredDocument> top =
            transaction.DocumentsByRank(Guilds(context.Request.Environment), std::nullopt, LeaderboardRows);
        std::ranges::reverse(top);
        for (const StoredDocument& document : top) {
            const Json guild = ParseJson(document.Json);
            if (guild.value("members", Json::object()).empty())
                continue;
            response.Entries->push_back({.GuildId = document.Id,
                                         .Name = guild.value("name", ""),
                                         .Tag = guild.value("tag", 0),
                                         .Banner = BannerOf(guild),
                                         .TotalGuildProgression = static_cast<int>(Progression(guild)),
                                         .GuildLeague = guild.value("guildLeague", 1)});
        }
    });
    return Answer(response);
}

std::string GuildService::TakeOverGuild(const Context& context) {
    const auto request = Content<TakeOverGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    const std::string inboxId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        std::optional<Json> guild = CallersGuild(transaction, environment, *request.GuildId, context.UserId);
        if (!guild)
            return void(refusal = Codes::UserNotInGuild);
        Json& members = (*guild)["members"];
        const GuildRoleType own = RoleOf(members[context.UserId]);
        const auto isInactive = [&](const Json& member) {
            return now - member.value("lastOnline", std::int64_t{0}) >= _config.Guilds.LeaderInactiveDays * Day;
        };
        std::string leader;
        for (const auto& [userId, member] : members.items())
            if (RoleOf(member) == Leader)
                leader = userId;
        bool allowed = own != Leader && (leader.empty() || isInactive(members[leader]));
        for (const auto& [userId, member] : members.items())
            if (RoleOf(member) != Leader && RoleOf(member) > own && !isInactive(member))
                allowed = false;
        if (!allowed)
            return void(refusal = Codes::CanNotTakeOverGuildRequirementsNotMet);
        members[context.UserId]["role"] = static_cast<int>(Leader);
        Json subjects = Json::array({UserOfMember(context.UserId, *guild)});
        if (!leader.empty()) {
            members[leader]["role"] = static_cast<int>(Member);
            subjects.push_back(UserOfMember(leader, *guild));
            SetSocialGuild(transaction, environment, leader, *request.GuildId, &*guild, Member);
            SendInbox(transaction, environment, context.UserId, leader, inboxId,
                      InboxJson(MessageType::System, static_cast<int>(SystemMessageSubType::GuildWasTakenOver),
                                std::to_string(now), subjects[0], Json::array(), now));
        }
        SetSocialGuild(transaction, environment, context.UserId, *request.GuildId, &*guild, Leader);
        WriteGuild(transaction, environment, *request.GuildId, *guild);
        AddLine(transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::TookOverGuild, std::move(subjects)));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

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
        if (std::optional<Json> guild = CallersGuild(transaction, environment, guildId, userId)) {
            for (const auto& [memberId, member] : (*guild)["members"].items())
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
    if (std::optional<Json> guild = Read(transaction, Guilds(environment), guildId);
        guild && guild->contains("banned") && (*guild)["banned"].is_object() && (*guild)["banned"].contains(userId)) {
        (*guild)["banned"].erase(userId);
        WriteGuild(transaction, environment, guildId, *guild);
    }
    // Its runs still count for the guild, under no one's name; it collects nothing more.
    const std::string missions = Missions(environment, guildId);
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

void GuildService::TrimChats() {
    const auto kept = static_cast<std::int64_t>(_config.Guilds.ChatLinesKept);
    for (const char* environment : Environments) {
        // Counted on the chats' rank index first, so that only the guilds with something to remove are written.
        std::vector<std::pair<std::string, bool>> due;
        _store.Read([&](IStoreTransaction& transaction) {
            for (const StoredDocument& guild : transaction.DocumentsByRank(Guilds(environment), std::nullopt, 0)) {
                const bool isEmpty = ParseJson(guild.Json).value("members", Json::object()).empty();
                if (isEmpty || transaction.CountByRank(Chat(environment, guild.Id), std::nullopt) > kept)
                    due.emplace_back(guild.Id, isEmpty);
            }
        });
        for (const auto& [guildId, isEmpty] : due) {
            _store.Write([&](IStoreTransaction& transaction) {
                const std::string chat = Chat(environment, guildId);
                const std::vector<StoredDocument> lines = transaction.DocumentsByRank(chat, std::nullopt, 0);
                const std::size_t keep = isEmpty ? 0 : static_cast<std::size_t>(kept);
                for (std::size_t i = 0; i + keep < lines.size(); ++i) {
                    transaction.RemoveDocument(chat, lines[i].Id);
                    transaction.Changed(chat + "/" + lines[i].Id);
                }
                if (isEmpty) {
                    transaction.RemoveDocument(Guilds(environment), guildId);
                    transaction.Changed(Guilds(environment) + "/" + guildId);
                }
            });
        }
    }
}

} // namespace brackwold
