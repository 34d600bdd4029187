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

} // namespace brackwold
