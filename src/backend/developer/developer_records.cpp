/*
 * Changes boss-event and guild-mission documents of the development environment for operators,
 * through one server function. Serve checks the caller's right, then the fields that the asked
 * action uses, and hands over to one method per action. Each method reads, changes and writes its
 * documents within a single store transaction, so that related documents change together. The
 * methods that work on an existing group or mission answer false when it is missing;
 * SetBossEventLeague makes the league record if there is none.
 */
#include "backend/developer/developer_records.h"

#include "backend/boss_event/boss_event_service.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/developer_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brackwold {

using namespace SocialDocuments;

namespace {

// The paths below are built from this constant and not from the request, so no action reaches
// another environment's records.
constexpr std::string_view Development = "development";
/// More than a run of the game ever brings, so that a board or a mission can be seen far along.
constexpr int MaxPoints = 1'000'000;

// Where the boss event's and the guild missions' services keep their records (boss_event_service.cpp,
// guild_mission_service.cpp).
std::string BossGroups() {
    return std::string(Development) + "-boss_dungeon";
}
std::string BossLeagues() {
    return std::string(Development) + "-boss_dungeon-leagues";
}
std::string Guilds() {
    return std::string(Development) + "-guilds";
}
// For the guild "g1" this is "development-guilds/g1/guildMissions", whose documents are named by
// mission id.
std::string Missions(std::string_view guildId) {
    return Guilds() + "/" + std::string(guildId) + "/guildMissions";
}

/// Letters, digits, '-' and '_', as the service makes its ids: never a path of its own.
bool IsPlainId(const std::optional<std::string>& id) {
    // A guild's id becomes part of the collection path in Missions, where a '/' would lead to
    // another collection.
    return IsId(id) && std::ranges::all_of(*id, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

// Sums in 64 bits and caps at 2147483647, so that the total still fits an int. Runs of 300 and 200
// by one member and 50 by another make 550; a value that is no integer counts as 0.
std::int64_t TotalPoints(const Json& progress) {
    std::int64_t total = 0;
    const Json contributions = progress.value("memberContributions", Json::object());
    for (const auto& [member, runs] : contributions.items())
        for (const auto& [run, points] : runs.items())
            total += points.is_number_integer() ? points.get<std::int64_t>() : 0;
    return std::min<std::int64_t>(total, std::numeric_limits<int>::max());
}

} // namespace

void DeveloperRecords::Install(BackendServer& server) {
    // The function holds references to this object and to the server, so both must live as long as
    // it can be called.
    server.AddFunction(BackendFunctions::DeveloperRecordsFunc,
                       [this, &server](const Context& context) { return Serve(server, context); });
}

std::string DeveloperRecords::Serve(const BackendServer& server, const Context& context) {
    // The environment is the caller's word, so it is never enough alone.
    if (context.Request.Environment != Development || !server.IsOperator(context.UserId))
        throw FunctionsError(CallableStatusCode::PermissionDenied);
    // Parsed after the check, so that a caller without the right gets PermissionDenied whatever he
    // sent.
    const auto request = Content<DeveloperRecordsRequest>(context.Request);
    DeveloperRecordsResponse response;
    switch (request.Action) {
    case DeveloperRecordAction::SetBossEventLeague:
        // Each case requires just the fields that its action uses, before it dereferences the
        // optional ids.
        Require(IsPlainId(request.EventID) && request.League >= 1 && request.League <= BossEventService::MaxLeague);
        response.Changed = SetBossEventLeague(context, *request.EventID, request.League);
        break;
    case DeveloperRecordAction::ClearBossEventScore:
        Require(IsPlainId(request.EventID) && IsPlainId(request.GroupID));
        response.Changed = ClearBossEventScore(context, *request.EventID, *request.GroupID);
        break;
    case DeveloperRecordAction::AddGuildMissionPoints:
        Require(IsPlainId(request.GuildId) && IsPlainId(request.MissionId) && request.Points > 0 &&
                request.Points <= MaxPoints);
        response.Changed = AddGuildMissionPoints(context, *request.GuildId, *request.MissionId, request.Points);
        break;
    case DeveloperRecordAction::ClearGuildMissionContributions:
        Require(IsPlainId(request.GuildId) && IsPlainId(request.MissionId));
        response.Changed = ClearGuildMissionContributions(context, *request.GuildId, *request.MissionId);
        break;
    }
    return Answer(response);
}

bool DeveloperRecords::SetBossEventLeague(const Context& context, const std::string& eventId, int league) {
    const std::string& userId = context.UserId;
    _store.Write([&](IStoreTransaction& transaction) {
        BossEventService::LeaveEvent(transaction, std::string(Development), eventId, userId);
        // The registration holds the league within one of this, so the next one gives exactly this league.
        std::optional<Json> standing = Read(transaction, BossLeagues(), userId);
        if (!standing || !standing->is_object())
            standing = Json::object();
        (*standing)["league"] = league;
        Write(transaction, BossLeagues(), userId, *standing);
        // The player's social document names his group as well; left in, the name would still
        // point at the group that he has been taken out of.
        if (std::optional<Json> social = Read(transaction, Social(Development), userId);
            social && social->contains("bossDungeonGroup")) {
            social->erase("bossDungeonGroup");
            Write(transaction, Social(Development), userId, *social);
        }
    });
    return true;
}

bool DeveloperRecords::ClearBossEventScore(const Context& context, const std::string& eventId,
                                           const std::string& groupId) {
    bool changed = false;
    _store.Write([&](IStoreTransaction& transaction) {
        // Set again inside the body, so that a run of it that finds nothing answers false whatever
        // an earlier run had set.
        changed = false;
        std::optional<Json> group = Read(transaction, BossGroups(), groupId);
        // The group must belong to the named event: a group id paired with another event's id
        // changes nothing and answers false.
        if (!group || group->value("eventID", std::string()) != eventId || !(*group)["members"].is_array())
            return;
        for (Json& member : (*group)["members"]) {
            if (member.value("uid", std::string()) != context.UserId)
                continue;
            // The caller stays a member of the group and loses only the score, its time and the
            // run that made it. Other members' entries are written back as they were read.
            member["highscore"] = 0;
            member["timestamp"] = 0;
            member.erase("runId");
            changed = true;
        }
        if (changed)
            Write(transaction, BossGroups(), groupId, *group);
    });
    return changed;
}

bool DeveloperRecords::AddGuildMissionPoints(const Context& context, const std::string& guildId,
                                             const std::string& missionId, int points) {
    bool changed = false;
    _store.Write([&](IStoreTransaction& transaction) {
        std::optional<Json> progress = Read(transaction, Missions(guildId), missionId);
        changed = progress.has_value();
        if (!progress)
            return;
        // operator[] adds a null where the key is missing, so the one test below covers both a
        // missing value and one of the wrong type. The same holds for the caller's own runs.
        Json& contributions = (*progress)["memberContributions"];
        if (!contributions.is_object())
            contributions = Json::object();
        Json& mine = contributions[context.UserId];
        if (!mine.is_object())
            mine = Json::object();
        // The next run after the player's last, as a run of the game would come.
        int last = 0;
        // Keys are compared as numbers, not in the map's text order: with runs "1", "2" and "10"
        // the last is 10 and the new run is "11". A key that does not start with a number is
        // passed over, and with no runs the first is "1".
        for (const auto& [key, value] : mine.items()) {
            int run = 0;
            if (std::from_chars(key.data(), key.data() + key.size(), run).ec == std::errc())
                last = std::max(last, run);
        }
        mine[std::to_string(last + 1)] = points;
        (*progress)["guildMissionPoints"] = TotalPoints(*progress);
        // The total was worked out again from all stored runs, not raised by the new points, so it
        // agrees with the contributions written beside it.
        Write(transaction, Missions(guildId), missionId, *progress);
        // The player's own document is touched only if it names this guild and holds a guild
        // summary; otherwise the points are added all the same.
        if (std::optional<Json> social = Read(transaction, Social(Development), context.UserId);
            social && social->value("guildId", "") == guildId && (*social)["guild"].is_object()) {
            (*social)["guild"]["lastGuildMissionId"] = missionId;
            Write(transaction, Social(Development), context.UserId, *social);
        }
    });
    return changed;
}

bool DeveloperRecords::ClearGuildMissionContributions(const Context& context, const std::string& guildId,
                                                      const std::string& missionId) {
    bool changed = false;
    _store.Write([&](IStoreTransaction& transaction) {
        std::optional<Json> progress = Read(transaction, Missions(guildId), missionId);
        // True whenever the mission's document exists, even if the caller had no points in it to
        // clear.
        changed = progress.has_value();
        if (!progress)
            return;
        if (Json& contributions = (*progress)["memberContributions"]; contributions.is_object())
            contributions.erase(context.UserId);
        // The caller also leaves the list of those who collected the reward, however often he
        // stands in it; the other members' marks stay.
        if (Json& collected = (*progress)["collectedRewards"]; collected.is_array())
            collected.erase(std::remove(collected.begin(), collected.end(), Json(context.UserId)), collected.end());
        (*progress)["guildMissionPoints"] = TotalPoints(*progress);
        Write(transaction, Missions(guildId), missionId, *progress);
    });
    return changed;
}

} // namespace brackwold
