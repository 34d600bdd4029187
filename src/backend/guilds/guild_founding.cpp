/*
 * Founds guilds, changes their settings, and answers searches, profile views and the leaderboard.
 * The two writing requests check their input first, draw the time and ids next, and do the rest in
 * one store transaction, so the guild, its members' social documents and its chat line change
 * together. A guild's facts lie both in its own document and in the social document of each
 * member, so a change to the one has to be carried to the other. The reading requests build their
 * answers from guild documents alone, apart from one look into the chat for a waiting request, and
 * pass over guilds that have no members.
 */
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

// Founds a guild with the caller as leader and sole member. The name need not be unique: a numeric
// tag tells guilds of one name apart, and founding fails only when no tag is left for it.
std::string GuildService::CreateGuild(const Context& context) {
    const auto request = Content<CreateGuildRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    if (!request.Name || !GuildRules::IsValidName(*request.Name) || !AreValidSettings(request) ||
        !IsValidBanner(request.Banner))
        return Refused(Codes::InvalidRequest);
    // Time and ids are drawn outside the transaction, so a callback that runs again would write
    // the same documents and not a second set.
    const std::int64_t now = Now();
    const std::string guildId = NewId();
    const std::string lineId = NewId();
    Codes refusal = Codes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        // Clears what an earlier run of the callback may have left, since the variable lives
        // outside it.
        refusal = Codes::None;
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        if (!social)
            return void(refusal = Codes::UserNotFound);
        if (!social->value("guildId", "").empty()) {
            // Received twice, the second finds the guild that the first made, led by the caller.
            const Json summary = social->value("guild", Json::object());
            // The same name with the caller as leader counts as a repeat: refusal stays None,
            // nothing is written, and the caller gets the same empty answer as the first time. A
            // different name, or another role, is a real second guild and is refused.
            if (summary.value("name", "") != *request.Name || summary.value("role", 0) != static_cast<int>(Leader))
                refusal = Codes::UserAlreadyInGuild;
            return;
        }
        // Foundings of one name take their tags one after another, each finding the guilds made before it.
        transaction.Hold(Guilds(environment) + " named " + Lower(*request.Name));
        // Indexed by the tag itself, hence the extra element; index 0 stands for no tag and is
        // left out of the search below.
        std::vector<bool> taken(MaxTag + 1);
        // The label is the lower-cased name, so other spellings come back too. Only an exact match
        // takes a tag: "Wolves" with tag 1 does not keep "WOLVES" from having tag 1 as well. The
        // range check keeps a stored tag from indexing outside the vector.
        for (const StoredDocument& other : transaction.DocumentsByLabel(Guilds(environment), Lower(*request.Name), 0)) {
            const GuildInfo guild = GuildOf(other);
            if (guild.Name == *request.Name && guild.Tag > 0 && guild.Tag <= MaxTag)
                taken[guild.Tag] = true;
        }
        // Finds the lowest free tag. With 1, 2 and 4 taken it stops at index 3, and the distance
        // from begin() gives tag 3; a gap is filled before higher numbers are used.
        const auto free = std::find(taken.begin() + 1, taken.end(), false);
        if (free == taken.end())
            return void(refusal = Codes::GuildNameAlreadyExistsAndAllTagsTaken);
        const GuildInfo guild{.Name = request.Name,
                              .Description = request.Description.value_or(""),
                              .Language = request.Language.value_or(""),
                              .RequiredChapter = request.RequiredChapter,
                              .Tag = static_cast<int>(free - taken.begin()),
                              .LastActivity = now,
                              .GuildLeague = 1,
                              .GuildPromoted = "",
                              .GuildActivityType = request.GuildActivityType,
                              .GuildStatusType = request.GuildStatusType,
                              .Members = {{context.UserId, MemberEntry(*social, Leader, now)}},
                              .Banner = request.Banner};
        WriteGuild(transaction, environment, guildId, guild);
        // Puts the guild into the founder's social document, where the check at the top of this
        // transaction finds it if the request comes again.
        SetSocialGuild(transaction, environment, context.UserId, guildId, &guild, Leader);
        // ForgetAccount goes through the noted guilds when an account is removed, so a guild has
        // to be noted as soon as the player has a tie to it.
        NoteGuild(transaction, environment, context.UserId, guildId);
        AddLine(transaction, environment, guildId, lineId, now,
                SystemLine(GuildSystemMessages::CreatedGuild, Json::array({UserJson(context.UserId, *social)})));
    });
    return refusal == Codes::None ? Answer(EmptyResponse{}) : Refused(refusal);
}

// Replaces the guild's settings as a whole: a description or language left out of the request
// becomes empty and does not keep its old value. Name and tag stay as they are.
std::string GuildService::ChangeGuildInfo(const Context& context) {
    const auto request = Content<ChangeGuildInfoRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    Require(IsId(request.GuildId));
    if (!AreValidSettings(request) || !IsValidBanner(request.Banner))
        return Refused(Codes::InvalidRequest);
    const std::int64_t now = Now();
    const std::string lineId = NewId();
    return Reply(InCallersGuild(
        _store, environment, *request.GuildId, context.UserId, [&](IStoreTransaction& transaction, GuildInfo& guild) {
            const GuildRoleType role = guild.Members[context.UserId].GuildRole;
            // Checked on the guild as read in this transaction, so a caller demoted before it can
            // no longer change anything.
            if (role != CoLeader && role != Leader)
                return Codes::UserHasInsufficientGuildPermissions;
            guild.Description = request.Description.value_or("");
            guild.Language = request.Language.value_or("");
            guild.GuildStatusType = request.GuildStatusType;
            guild.GuildActivityType = request.GuildActivityType;
            guild.RequiredChapter = request.RequiredChapter;
            guild.Banner = request.Banner;
            guild.LastActivity = now;
            WriteGuild(transaction, environment, *request.GuildId, guild);
            // Each member's social document has its own summary of the guild, so all of them are
            // written again, each with the role that the member already has. A guild of 20 members
            // means 20 such updates.
            for (const auto& [userId, member] : guild.Members)
                SetSocialGuild(transaction, environment, userId, *request.GuildId, &guild, member.GuildRole);
            AddLine(
                transaction, environment, *request.GuildId, lineId, now,
                SystemLine(GuildSystemMessages::ChangedGuildInfo, Json::array({UserOfMember(context.UserId, guild)})));
            return Codes::None;
        }));
}

namespace {

/// Whether the guild passes the filters of a search that names no guild.
bool IsAskedFor(const GuildInfo& guild, const GuildSearchRequest& request) {
    // A guild of no language, as a new guild is at first, takes players of every language.
    const std::string language = request.Language.value_or("-1");
    const std::string own = guild.Language.value_or("");
    // A value of -1 switches a filter off, while the minimum of points is compared in every case.
    // With GuildStatus -1 and MinPoints 50, a guild of any status passes once its progression is
    // 50 or more.
    return (language == "-1" || own == language || own.empty()) &&
           (request.GuildStatus == -1 || static_cast<int>(guild.GuildStatusType) == request.GuildStatus) &&
           (request.Activity == -1 || static_cast<int>(guild.GuildActivityType) == request.Activity) &&
           Progression(guild) >= request.MinPoints;
}

} // namespace

// Searches by name, by tag, by both, or by filters alone. The filters count only when no name is
// given.
std::string GuildService::SearchGuilds(const Context& context) {
    const auto request = Content<GuildSearchRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    std::string name = request.Name.value_or("");
    std::optional<int> tag;
    // Splits at the last '#', so "Wolves#0042" becomes the name "Wolves" and tag 42, and "#42" an
    // empty name with tag 42. At most four digits are taken, which keeps std::stoi within the
    // range of int. Anything else after the '#' is dropped and sets no tag: "Wolves#x" searches
    // for "Wolves".
    if (const std::size_t hash = name.rfind('#'); hash != std::string::npos) {
        const std::string digits = name.substr(hash + 1);
        if (!digits.empty() && digits.size() <= 4 &&
            std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            tag = std::stoi(digits);
        name = name.substr(0, hash);
    }
    // Measured in bytes and after the tag is cut off, so the tag does not count towards the limit.
    if (name.size() > 96)
        return Refused<SearchGuildResponse>(Codes::InvalidRequest);
    const bool byName = !name.empty();
    SearchGuildResponse response{.Result = std::vector<SearchResponse>{}};
    // A plain name search keeps every guild it reads; filters and tags read more to find as many.
    const int scanned = byName && !tag ? SearchResults : SearchScanned;
    _store.Read([&](IStoreTransaction& transaction) {
        for (const StoredDocument& document : transaction.DocumentsByLabel(Guilds(environment), Lower(name), scanned)) {
            // The label's index holds the guilds, not their chats and missions, which lie in collections of their own.
            const GuildInfo guild = GuildOf(document);
            // The tag is compared in both kinds of search, but the filters are skipped for a named
            // one, so a player can find a guild by its name even if it does not fit them.
            if ((tag && guild.Tag != *tag) || (!byName && !IsAskedFor(guild, request)))
                continue;
            if (guild.Members.Count() == 0)
                continue;
            response.Result->push_back({.GuildId = document.Id,
                                        .Members = guild.Members.Count(),
                                        .Name = guild.Name.value_or(""),
                                        .Tag = guild.Tag,
                                        .Language = guild.Language.value_or(""),
                                        .Description = guild.Description.value_or(""),
                                        .GuildStatusType = guild.GuildStatusType,
                                        .GuildActivityType = guild.GuildActivityType,
                                        .RequiredChapter = guild.RequiredChapter,
                                        .TotalChapters = static_cast<int>(Progression(guild)),
                                        .Banner = guild.Banner,
                                        .GuildLeague = guild.GuildLeague});
            // Needed because a filtered or tagged search may read more documents than the answer
            // may hold.
            if (static_cast<int>(response.Result->size()) == SearchResults)
                break;
        }
    });
    return Answer(response);
}

// Shows one guild with its members to any caller, whether or not he belongs to it.
std::string GuildService::GetGuild(const Context& context) {
    const auto request = Content<JoinGuildRequest>(context.Request);
    Require(IsId(request.GuildId));
    std::optional<GuildInfo> guild;
    bool isRequested = false;
    _store.Read([&](IStoreTransaction& transaction) {
        guild = ReadGuild(transaction, context.Request.Environment, *request.GuildId);
        // The chat is searched only if the guild exists and the caller is not in it; for a member
        // the request counts as not pending.
        isRequested =
            guild && !guild->Members.ContainsKey(context.UserId) &&
            HasWaitingRequest(transaction, Chat(context.Request.Environment, *request.GuildId), context.UserId);
    });
    // A guild left without members is treated as gone, as in JoinGuild.
    if (!guild || guild->Members.Count() == 0)
        return Refused<GuildInfoResponse>(Codes::GuildDoesNotExist);
    const GuildInfo& info = *guild;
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

// Lists the guilds by the rank under which they are stored.
std::string GuildService::Leaderboards(const Context& context) {
    GuildLeaderboardResponse response{.Entries = std::vector<GuildLeaderboardEntry>{}};
    _store.Read([&](IStoreTransaction& transaction) {
        std::vector<StoredDocument> top =
            transaction.DocumentsByRank(Guilds(context.Request.Environment), std::nullopt, LeaderboardRows);
        // Turns the order round, so that the guild read last heads the board.
        std::ranges::reverse(top);
        for (const StoredDocument& document : top) {
            const GuildInfo guild = GuildOf(document);
            // Skipped after the rows are read, so the board can come out shorter than
            // LeaderboardRows.
            if (guild.Members.Count() == 0)
                continue;
            response.Entries->push_back({.GuildId = document.Id,
                                         .Name = guild.Name.value_or(""),
                                         .Tag = guild.Tag,
                                         .Banner = guild.Banner,
                                         .TotalGuildProgression = static_cast<int>(Progression(guild)),
                                         .GuildLeague = guild.GuildLeague});
        }
    });
    return Answer(response);
}

} // namespace brackwold
