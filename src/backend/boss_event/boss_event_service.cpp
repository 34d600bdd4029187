/*
 * Runs timed contests in small groups on a document store: it signs players up, takes their
 * scores, serves the sorted board and keeps the schedule entries pointed at the current bundle.
 * Registration and scores first pass IsRunning, which looks the event up in the bundles that the
 * live entries name; the board has no such gate, so it stays readable after the end. Four
 * collections per environment hold the state: groups, the group still open for each event and
 * league, memberships, and each player's league with his list of events. JoinGroup changes all
 * four in one transaction, and LeaveEvent and ForgetAccount undo a player's part from those same
 * records. Only the parsed bundles are kept in memory, behind a mutex.
 */
#include "backend/boss_event/boss_event_service.h"

#include "backend/dated_schedule_entries.h"
#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_paths.h"
#include "backend/protocol/boss_event_schedule.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/files/i_file_system.h"
#include "base/json/data_error.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;

namespace {

constexpr const char* ScheduleJob = "boss-event-schedule";
// The upper bound of one score. It lies below 2^53, so a reader that holds JSON numbers as doubles
// still gets the exact value.
constexpr std::int64_t MaxPoints = 1'000'000'000'000'000;
/// A score sent as its event ended, which the client saw running by the server's time a moment before, still counts.
constexpr std::int64_t PointsGraceMs = 60 * 1000;

/// Stand-ins that fill a new group; their names are the game's own.
constexpr std::array FillerNames = {"Brakka", "Wenholt",  "Ysolde", "Marrow", "Tibbet", "Quill",   "Osgar", "Fenna",
                                    "Rudd",   "Lysander", "Hobb",   "Carrow", "Selka",  "Dunmore", "Pip",   "Ardent"};

// The collection of group documents, one for each group id: for the environment "live" it is
// "live-boss_dungeon". The other collections add a suffix to the same stem.
std::string Groups(std::string_view environment) {
    return std::string(environment) + "-boss_dungeon";
}
/// The group of an event and league that still has room, by "{event}-L{league}".
std::string OpenGroups(std::string_view environment) {
    return std::string(environment) + "-boss_dungeon-open";
}
/// Which group a player is in, by "{event}-{uid}".
std::string Members(std::string_view environment) {
    return std::string(environment) + "-boss_dungeon-members";
}

/// The league the server last placed a player in, by uid. Only the server writes it.
std::string Leagues(std::string_view environment) {
    return std::string(environment) + "-boss_dungeon-leagues";
}

/// Letters, digits, '-' and '_': the ids the schedule gives, which also make document ids.
bool IsEventId(const std::optional<std::string>& id) {
    return id && !id->empty() && id->size() <= 64 && std::ranges::all_of(*id, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

/// A hero's number, as the board shows the player's hero.
bool IsHeroPicture(const std::optional<std::string>& picture) {
    return picture && !picture->empty() && picture->size() <= 4 &&
           std::ranges::all_of(*picture, [](char c) { return c >= '0' && c <= '9'; });
}

// 32-bit FNV-1a with the salt mixed into the starting value. The unsigned product wraps by
// definition, and the cast to unsigned char gives the same hash whether char is signed or not.
std::uint32_t Mix(std::string_view text, std::uint32_t salt) {
    std::uint32_t hash = 2166136261U ^ salt;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash;
}

Json Filler(const std::string& groupId, int league, int index) {
    const std::uint32_t roll = Mix(groupId, static_cast<std::uint32_t>(index));
    // Strength runs from 0.3 to just under 1.55, and the score grows with the league. A roll
    // ending in 400 gives 0.8, so 14400 points in league 1 and 28800 in league 2.
    const double strength = 0.3 + static_cast<double>(roll % 1000) / 800.0;
    return {{"uid", fmt::format("stand-in-{}-{}", groupId, index)},
            {"name", FillerNames[roll % FillerNames.size()]},
            {"picture", std::to_string(1 + (roll / 7) % 8)},
            {"highscore", static_cast<std::int64_t>(strength * 18000.0 * league)},
            {"timestamp", 0}};
}

// Turns a stored member into a row of the board. Missing fields fall back to empty or zero, and a
// pass that is absent or no object leaves BattlePass as it was built.
LeaderboardEntry EntryOf(const Json& member) {
    LeaderboardEntry entry;
    entry.UID = member.value("uid", std::string());
    entry.Name = member.value("name", std::string());
    entry.Picture = member.value("picture", std::string());
    entry.Highscore = member.value("highscore", std::int64_t{0});
    entry.HighscoreAchievedTimestamp = member.value("timestamp", std::int64_t{0});
    if (const auto pass = member.find("battlePass"); pass != member.end() && pass->is_object())
        entry.BattlePass = FromJson<BattlePassData>(*pass, JsonFormat::Wire());
    return entry;
}

/// A group of the event and league that has room for one more, made when there is none yet or the last is full;
/// gives its id and its document.
std::pair<std::string, Json> OpenGroup(IStoreTransaction& transaction, std::string_view environment,
                                       const std::string& eventId, int league) {
    // The caller has to add its player and write the group: a new one is returned without being
    // stored, while the open row already names it.
    const std::string openKey = fmt::format("{}-L{}", eventId, league);
    // The league's row is held to the commit, the first registration's too, so that a registration at the same
    // moment joins the group that this one makes rather than making it again over it.
    transaction.AddDocument(OpenGroups(environment), openKey, R"({"number":0})", 0, "");
    const std::optional<Json> open = Read(transaction, OpenGroups(environment), openKey);
    // Number 0 marks the row just added, with no group behind it. A row whose group document is
    // gone also falls through to making the next number.
    int number = open ? open->value("number", 0) : 0;
    std::optional<Json> group;
    if (number > 0)
        group = Read(transaction, Groups(environment), open->value("groupID", std::string()));
    // Only the last group made is looked at, so a place that comes free in an earlier, full group
    // is not filled again.
    if (group && (*group)["members"].size() < static_cast<std::size_t>(BossEventService::GroupSize))
        return {open->value("groupID", std::string()), std::move(*group)};
    ++number;
    std::string groupId = fmt::format("{}-L{}-G{}", eventId, league, number);
    Json made = {{"eventID", eventId}, {"league", league}, {"members", Json::array()}};
    for (int index = 1; index < BossEventService::MinParticipants; ++index)
        made["members"].push_back(Filler(groupId, league, index));
    // With 30 members in G1 the row moves on to number 2 and group id "{event}-L{league}-G2", and
    // later registrations join that one.
    Write(transaction, OpenGroups(environment), openKey, {{"groupID", groupId}, {"number", number}});
    return {std::move(groupId), std::move(made)};
}

/// Puts the player in a group of the event and league, shown by the name, picture and pass of his document; gives
/// the group's id.
std::string JoinGroup(IStoreTransaction& transaction, const std::string& environment, const std::string& eventId,
                      int league, const std::string& userId, const Json& social, const std::optional<Json>& standing) {
    auto [groupId, group] = OpenGroup(transaction, environment, eventId, league);
    group["members"].push_back({{"uid", userId},
                                {"name", social.value("name", std::string())},
                                {"picture", social.value("picture", std::string())},
                                {"battlePass", social.value("battlePass", Json::object())},
                                {"highscore", 0},
                                {"timestamp", 0}});
    // For a group that OpenGroup has just made, this is the write that first stores it.
    Write(transaction, Groups(environment), groupId, group);
    // This record makes a repeated registration find its group instead of joining a second one,
    // and LeaveEvent starts from it.
    Write(transaction, Members(environment), eventId + "-" + userId, {{"groupID", groupId}, {"league", league}});
    // The events a player took part in, so that his entries can be found again when his account goes.
    Json kept = standing && standing->is_object() ? *standing : Json::object();
    // The next registration's league is held within one step of this value. It is written only on
    // joining, so repeating a registration for the same event does not move the league.
    kept["league"] = league;
    // Indexing a missing key gives null, so a record without the list gets an empty one here
    // before the push.
    if (!kept["events"].is_array())
        kept["events"] = Json::array();
    kept["events"].push_back(eventId);
    Write(transaction, Leagues(environment), userId, kept);
    return groupId;
}

} // namespace

BossEventService::BossEventService(const IClock& clock, IBackendStore& store, IFileSystem* bundles)
    : _clock(clock), _store(store), _bundles(bundles) {}

// The functions and the job keep a plain pointer to this service, so it has to outlive every call
// that the server makes to them.
void BossEventService::Install(BackendServer& server) {
    const auto add = [&](const char* name, std::string (BossEventService::*function)(const Context&)) {
        server.AddFunction(name, [this, function](const Context& context) { return (this->*function)(context); });
    };
    add(BackendFunctions::RegisterForBossDungeonParticipationFunc, &BossEventService::RegisterParticipation);
    add(BackendFunctions::RegisterPointsForBossDungeonFunc, &BossEventService::RegisterPoints);
    add(BackendFunctions::GetLeaderboardForBossDungeonFunc, &BossEventService::GetLeaderboard);
    server.AddJob([this](std::int64_t now) { RunSchedule(now); });
}

// Places the caller in a group of a running event, or finds the one he is in, and writes the group
// into his social document. The league he asks for counts only on the first registration for an
// event.
std::string BossEventService::RegisterParticipation(const Context& context) {
    const auto request = Content<RegisterParticipationRequest>(context.Request);
    Require(IsEventId(request.EventID));
    const std::string& environment = context.Request.Environment;
    const std::string eventId = *request.EventID;
    // Checked before the write begins, because IsRunning opens a read of its own on the store and
    // may load a bundle file.
    if (!IsRunning(environment, eventId, _clock.UtcNow().ToUnixTimeMilliseconds()))
        return Refused<RegisterBossEventParticipationResponse>(BackendResponseCodes::InvalidRequest);
    std::optional<RegisterBossEventParticipationResponse> answer;
    _store.Write([&](IStoreTransaction& transaction) {
        // Cleared at the start so that the outcome is that of the last run alone, should the store
        // run this body more than once.
        answer.reset();
        // The client settles each event it took part in, which moves its league one step at most; a new player
        // starts in the first. So a league asked for is held within one of the last one given here.
        const std::optional<Json> standing = Read(transaction, Leagues(environment), context.UserId);
        const int last = standing ? standing->value("league", 1) : 1;
        // The inner clamp allows one step, the outer one the leagues there are. With 3 as the last
        // league, a request for 9 gives 4; with 1 as the last, a request for 0 gives 1; with 16, a
        // request for 17 gives 16.
        const int league = std::clamp(std::clamp(request.League, last - 1, last + 1), 1, MaxLeague);
        // The player's document orders his own calls; its name, picture and pass are the ones shown.
        std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        // Leaves before anything is written; the empty answer then becomes UserNotFound below.
        if (!social)
            return;
        std::string groupId;
        int groupLeague = league;
        if (const std::optional<Json> member =
                Read(transaction, Members(environment), eventId + "-" + context.UserId)) {
            // Received twice, or registered before: the group stays.
            groupId = member->value("groupID", std::string());
            // The league of the stored membership wins over the one asked for now, so the social
            // document agrees with the group the player is really in.
            groupLeague = member->value("league", league);
        } else {
            groupId = JoinGroup(transaction, environment, eventId, league, context.UserId, *social, standing);
        }
        (*social)["bossDungeonGroup"] = {{"eventID", eventId}, {"groupID", groupId}, {"league", groupLeague}};
        // Written on a repeat as well, which restores the group in a document that had lost it or
        // named another event.
        Write(transaction, Social(environment), context.UserId, *social);
        answer = RegisterBossEventParticipationResponse{.GroupID = groupId};
    });
    if (!answer)
        return Refused<RegisterBossEventParticipationResponse>(BackendResponseCodes::UserNotFound);
    return Answer(*answer);
}

// Records a score in the caller's own entry of the group he names. The user id comes from the
// call's context, not from the request, so a request cannot name another player's entry.
std::string BossEventService::RegisterPoints(const Context& context) {
    const auto request = Content<RegisterPointsRequest>(context.Request);
    Require(IsEventId(request.EventID) && IsId(request.GroupID) && request.Points >= 0 && request.Points <= MaxPoints);
    const std::string& environment = context.Request.Environment;
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    // An event that ended 40 seconds ago still takes the score; one that ended a full 60 seconds
    // ago does not.
    if (!IsRunning(environment, *request.EventID, now, PointsGraceMs))
        return Refused(BackendResponseCodes::InvalidRequest);
    BackendResponseCodes refusal = BackendResponseCodes::None;
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = BackendResponseCodes::None;
        // Read before the group, the same order as in RegisterParticipation. Keep it so, since
        // rows read in a write are held until it ends.
        const std::optional<Json> social = Read(transaction, Social(environment), context.UserId);
        std::optional<Json> group = Read(transaction, Groups(environment), *request.GroupID);
        // The event was checked by the id in the request, so the group has to belong to that
        // event; otherwise a running event's id would open a finished event's group to new scores.
        if (!group || group->value("eventID", std::string()) != *request.EventID) {
            refusal = BackendResponseCodes::BossDungeonGroupNotFound;
            return;
        }
        Json& members = (*group)["members"];
        const auto member = std::ranges::find_if(
            members, [&](const Json& entry) { return entry.value("uid", std::string()) == context.UserId; });
        if (member == members.end()) {
            refusal = BackendResponseCodes::UserNotInInformedGroup;
            return;
        }
        // The name and pass are brought up to date with each accepted call, even when the score is
        // no better. Without a social document the entry keeps what it has.
        if (social) {
            (*member)["name"] = social->value("name", std::string());
            (*member)["battlePass"] = social->value("battlePass", Json::object());
        }
        // A repeat or a lower score keeps the best and the time it was first reached.
        if (request.Points > member->value("highscore", std::int64_t{0})) {
            (*member)["highscore"] = request.Points;
            (*member)["timestamp"] = now;
            (*member)["runId"] = request.RunId;
            if (IsHeroPicture(request.Picture))
                (*member)["picture"] = *request.Picture;
        }
        // Also reached when the score did not improve, because the name or the pass may have
        // changed.
        Write(transaction, Groups(environment), *request.GroupID, *group);
    });
    if (refusal != BackendResponseCodes::None)
        return Refused(refusal);
    return Answer(EmptyResponse{});
}

// Works inside the caller's transaction and takes the social document as an argument, so the
// caller can pass the new content. No group, or no entry in it, means there is nothing to do. The
// picture is left alone, since a better score may have set it to another hero.
void BossEventService::RefreshMember(IStoreTransaction& transaction, const std::string& environment,
                                     const std::string& userId, const Json& social) {
    const auto placed = social.find("bossDungeonGroup");
    if (placed == social.end() || !placed->is_object())
        return;
    const std::string groupId = placed->value("groupID", std::string());
    if (groupId.empty())
        return;
    std::optional<Json> group = Read(transaction, Groups(environment), groupId);
    if (!group || !(*group)["members"].is_array())
        return;
    Json& members = (*group)["members"];
    const auto member =
        std::ranges::find_if(members, [&](const Json& entry) { return entry.value("uid", std::string()) == userId; });
    if (member == members.end())
        return;
    // Edited as a copy and compared, so that an unchanged name and pass cause no write of the
    // whole group.
    Json updated = *member;
    updated["name"] = social.value("name", std::string());
    updated["battlePass"] = social.value("battlePass", Json::object());
    if (updated == *member)
        return;
    *member = std::move(updated);
    Write(transaction, Groups(environment), groupId, *group);
}

// Starts from the membership record, so a second call finds none and changes nothing. The social
// document's group and the event list in the league record stay as they are; those are the
// caller's to deal with.
void BossEventService::LeaveEvent(IStoreTransaction& transaction, const std::string& environment,
                                  const std::string& eventId, const std::string& userId) {
    const std::string memberKey = eventId + "-" + userId;
    const std::optional<Json> member = Read(transaction, Members(environment), memberKey);
    if (!member)
        return;
    const std::string groupId = member->value("groupID", std::string());
    // A group that is gone does not stop the membership record below from being removed.
    if (std::optional<Json> group = Read(transaction, Groups(environment), groupId);
        group && (*group)["members"].is_array()) {
        Json& members = (*group)["members"];
        members.erase(std::remove_if(members.begin(), members.end(),
                                     [&](const Json& entry) { return entry.value("uid", "") == userId; }),
                      members.end());
        Write(transaction, Groups(environment), groupId, *group);
    }
    transaction.RemoveDocument(Members(environment), memberKey);
    // Tells the change feed of the removal, by collection and key.
    transaction.Changed(Members(environment) + "/" + memberKey);
}

// Has to run while the account's social document still exists, because that is the second source
// of events. The league record goes last, after its list has been copied out.
void BossEventService::ForgetAccount(IStoreTransaction& transaction, const std::string& environment,
                                     const std::string& userId) {
    std::vector<std::string> events;
    const std::optional<Json> standing = Read(transaction, Leagues(environment), userId);
    if (standing && standing->is_object() && standing->contains("events") && (*standing)["events"].is_array())
        for (const Json& event : (*standing)["events"])
            if (event.is_string())
                events.push_back(event.get<std::string>());
    // A player registered before the events were listed is found by the group that his document names.
    if (const std::optional<Json> social = Read(transaction, Social(environment), userId); social) {
        const auto placed = social->find("bossDungeonGroup");
        if (placed != social->end() && placed->is_object())
            events.push_back(placed->value("eventID", std::string()));
    }
    // The event in the social document is usually in the list too, and a player who left an event
    // and joined it again is listed twice. Sorting first is what lets unique drop every repeat.
    std::ranges::sort(events);
    events.erase(std::unique(events.begin(), events.end()), events.end());
    for (const std::string& eventId : events)
        if (!eventId.empty())
            LeaveEvent(transaction, environment, eventId, userId);
    transaction.RemoveDocument(Leagues(environment), userId);
    transaction.Changed(Leagues(environment) + "/" + userId);
}

// One live entry that lists the event at this time is enough. Without a bundle store nothing
// counts as running, so registrations and scores are refused.
bool BossEventService::IsRunning(const std::string& environment, std::string_view eventId, std::int64_t nowMs,
                                 std::int64_t graceMs) {
    if (!_bundles)
        return false;
    const std::string entries = fmt::format("{}/{}/{}", environment, RealtimeDbKeys::GetBossDungeonEventPath.Feature,
                                            RealtimeDbKeys::GetBossDungeonEventPath.Entry);
    std::vector<std::pair<std::string, std::string>> live;
    // The entries are copied out first, so the bundle files are read after the store's read has
    // ended.
    _store.Read([&](IStoreTransaction& transaction) { live = transaction.NodesBelow(entries); });
    const std::int64_t now = TicksOfUnixMs(nowMs);
    // A millisecond is 10,000 ticks of 100 ns, so a grace of 60,000 ms becomes 600,000,000 ticks.
    const std::int64_t grace = graceMs * 10'000;
    // Each platform's entry names a bundle, mostly the same one.
    for (const auto& [path, value] : live) {
        AssetBundleDto entry;
        // An entry that cannot be parsed is passed over, so that it does not hide the entries of
        // other platforms.
        try {
            entry = ParseRecord<AssetBundleDto>(value);
        } catch (const DataError&) {
            continue;
        }
        const std::shared_ptr<const Windows> events = EventsOf(entry.Uri, entry.Hash);
        if (!events)
            continue;
        if (const auto event = events->find(eventId);
            event != events->end() && event->second.StartTicks <= now && now < event->second.EndTicks + grace)
            return true;
    }
    return false;
}

// Expects _bundles to be set, which IsRunning checks. Null means that the bundle could not be had
// this time and is tried again on the next call; an empty map is a lasting answer for this address
// and hash.
std::shared_ptr<const BossEventService::Windows> BossEventService::EventsOf(const std::string& uri,
                                                                            const std::string& hash) {
    if (!AssetBundleDto::IsStoreUri(uri))
        return nullptr;
    const std::string key = uri + "\n" + hash;
    // Held through the file read and the parsing, so that calls arriving together load a bundle
    // once; the others wait and then find it in the map.
    const std::lock_guard lock(_bundlesMutex);
    if (const auto found = _bundleEvents.find(key); found != _bundleEvents.end())
        return found->second;
    std::optional<std::string> bytes;
    try {
        bytes = _bundles->Read(uri.substr(AssetBundleDto::StorePrefix.size()));
    } catch (const FileError&) {
        LogException("A boss event's bundle");
        return nullptr;
    }
    // A bundle that is not there yet may come; one that is there stays as it is, whatever it holds.
    if (!bytes)
        return nullptr;
    auto events = std::make_shared<Windows>();
    // The entry may spell its hash in capitals, so it is folded to lower case before the
    // comparison.
    std::string lowerHash = hash;
    std::ranges::transform(lowerHash, lowerHash.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    try {
        // The game loads a bundle only with the entry's hash, so neither does this.
        if (ToHex(Md5(*bytes)) == lowerHash) {
            // An id listed twice keeps the times of its last listing.
            const Json bundle = ParseJson(*bytes, uri);
            for (const Json& event : bundle.at("Events"))
                events->insert_or_assign(
                    event.at("Id").get<std::string>(),
                    Window{FromJson<std::int64_t>(event.at("StartTimeTicks"), JsonFormat::Request()),
                           FromJson<std::int64_t>(event.at("EndTimeTicks"), JsonFormat::Request())});
        }
    } catch (const std::exception&) {
        LogException("A boss event's bundle");
        // Drops the events read before the failure, so a bundle that breaks off halfway runs none
        // of them.
        events->clear();
    }
    // Stored for a wrong hash or unreadable content too. An entry with a corrected hash has
    // another key and is read afresh. The map is not changed after this, so callers may use it
    // without the lock.
    _bundleEvents.emplace(key, events);
    return events;
}

// Gives the whole group, best first, to its members only. Refusals are zipped and encoded in
// Base64 just like the board, so the client unpacks both in one way.
std::string BossEventService::GetLeaderboard(const Context& context) {
    const auto request = Content<GetLeaderboardRequest>(context.Request);
    Require(IsEventId(request.EventID) && IsId(request.GroupID));
    const std::string& environment = context.Request.Environment;
    std::optional<Json> group;
    _store.Read(
        [&](IStoreTransaction& transaction) { group = Read(transaction, Groups(environment), *request.GroupID); });
    if (!group || group->value("eventID", std::string()) != *request.EventID)
        return ToBase64(Gzip(Refused<GetBossEventLeaderboardResponse>(BackendResponseCodes::BossDungeonGroupNotFound)));
    GetBossEventLeaderboardResponse response;
    response.Entries.emplace();
    bool isMember = false;
    for (const Json& member : (*group)["members"]) {
        response.Entries->push_back(EntryOf(member));
        isMember = isMember || response.Entries->back().UID == context.UserId;
    }
    if (!isMember)
        return ToBase64(Gzip(Refused<GetBossEventLeaderboardResponse>(BackendResponseCodes::UserNotInInformedGroup)));
    // The higher score comes first, then the earlier time: 900 reached at 5 stands above 900
    // reached at 9, and both above 850. Full ties, such as players yet to score, keep the order in
    // which they joined.
    std::ranges::stable_sort(*response.Entries, [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        return a.Highscore != b.Highscore ? a.Highscore > b.Highscore
                                          : a.HighscoreAchievedTimestamp < b.HighscoreAchievedTimestamp;
    });
    return ToBase64(Gzip(Answer(response)));
}

void BossEventService::RunSchedule(std::int64_t nowMs) {
    if (!_bundles)
        return;
    // The name follows from the time alone, so a run needs nothing from the one before it, and
    // runs within one bundle's days arrive at the same name.
    const std::string bundle = BossEventSchedule.BundleName(BossEventSchedule.BundleIndexAt(TicksOfUnixMs(nowMs)));
    PointEntriesAtBundle(_store, *_bundles, ScheduleJob, nowMs, bundle, BossEventSchedule.BundlePrefix,
                         RealtimeDbKeys::GetBossDungeonEventPath);
}

} // namespace brackwold
