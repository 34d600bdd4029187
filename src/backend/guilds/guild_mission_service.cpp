#include "backend/guilds/guild_mission_service.h"

#include "backend/claim_answers.h"
#include "backend/guilds/guild_service.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_documents.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <charconv>

namespace brackwold {

using namespace SocialDocuments;

namespace {

using Codes = BackendResponseCodes;

constexpr const char* IdPrefix = "guild-mission-";
constexpr const char* SettleJob = "guild-mission-settle";
constexpr std::int64_t SettlePeriodMs = 10LL * 60 * 1000;
/// A run played before the end can reach the service after it: its registration met an outage, or waited for a
/// snapshot of the progress. It still counts this long after the end while the mission is not settled; the job
/// settles a mission only once this has passed, a member who collects settles it at once.
constexpr std::int64_t LateRunGraceMs = 15LL * 60 * 1000;
constexpr int MaxRunsPerCall = 100;
constexpr int SettledPerBatch = 100;

std::string Missions(std::string_view environment, std::string_view guildId) {
    return std::string(environment) + "-guilds/" + std::string(guildId) + "/guildMissions";
}

/// The missions that have runs and are still to be settled, ranked by their end (negated, so that those that ended
/// are the ones ranked above the negated time). Ids are "{guild}/{mission}".
std::string OpenMissions(std::string_view environment) {
    return std::string(environment) + "-guild-missions-open";
}

std::int64_t Points(const Json& progress) {
    std::int64_t total = 0;
    const Json contributions = progress.value("memberContributions", Json::object());
    for (const auto& [member, runs] : contributions.items())
        for (const auto& [run, points] : runs.items())
            total += points.is_number_integer() ? points.get<std::int64_t>() : 0;
    return total;
}

/// Writes a value into the member's social summary of the guild, when the member is still in that guild.
void SetSummary(IStoreTransaction& transaction, std::string_view environment, const std::string& userId,
                const std::string& guildId, const char* field, const Json& value) {
    std::optional<Json> social = Read(transaction, Social(environment), userId);
    if (!social || social->value("guildId", "") != guildId || !social->contains("guild"))
        return;
    if ((*social)["guild"].value(field, Json()) == value)
        return;
    (*social)["guild"][field] = value;
    Write(transaction, Social(environment), userId, *social);
}

/// Names the member among those who collected the mission; false when he had already.
bool MarkCollected(Json& progress, const std::string& userId) {
    Json& collected = progress["collectedRewards"];
    if (!collected.is_array())
        collected = Json::array();
    if (std::ranges::find(collected, Json(userId)) != collected.end())
        return false;
    collected.push_back(userId);
    return true;
}

} // namespace

GuildMissionService::GuildMissionService(const IClock& clock, IBackendStore& store, const ServerConfig& config)
    : _clock(clock), _store(store), _config(config) {}

void GuildMissionService::Install(BackendServer& server) {
    server.AddFunction(BackendFunctions::RegisterGuildRunFunc,
                       [this](const Context& context) { return RegisterRun(context); });
    server.AddFunction(BackendFunctions::CollectGuildMissionRewardsFunc,
                       [this](const Context& context) { return CollectRewards(context); });
    server.AddJob([this](std::int64_t now) {
        // One node takes each run; the others find it done.
        bool isTaken = false;
        _store.Write(
            [&](IStoreTransaction& transaction) { isTaken = transaction.TakeJobRun(SettleJob, now, SettlePeriodMs); });
        if (isTaken)
            SettleEndedMissions(now);
    });
}

std::optional<GuildMissionService::Window> GuildMissionService::MissionWindow(const std::string& missionId) const {
    const GuildMissionRules& rules = _config.Guilds.Missions;
    const std::string_view prefix = IdPrefix;
    if (!missionId.starts_with(prefix) || missionId.size() > prefix.size() + 9)
        return std::nullopt;
    const std::string_view digits = std::string_view(missionId).substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' ||
        number < rules.FirstId || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    const auto period = static_cast<std::int64_t>(rules.PeriodHours * 3600 * 1000);
    const auto gap = static_cast<std::int64_t>(rules.GapHours * 3600 * 1000);
    const std::int64_t begins = rules.Origin.ToUnixTimeMilliseconds() + period * (number - rules.FirstId);
    return Window{begins + gap, begins + period};
}

std::string GuildMissionService::RegisterRun(const Context& context) {
    const auto request = Content<RegisterGuildMissionRunRequest>(context.Request);
    const std::string& environment = context.Request.Environment;
    const std::string guildId = request.GuildId.value_or("");
    const std::string missionId = request.MissionId.value_or("");
    const std::vector<Runs> runs = request.Runs.value_or(std::vector<Runs>{});
    if (guildId.empty() || runs.size() > MaxRunsPerCall ||
        std::ranges::any_of(runs, [](const Runs& run) { return run.RunId < 0 || run.Kills < 0; }))
        return Refused<RegisterGuildMissionRunResponse>(Codes::InvalidRequest);
    const std::optional<Window> window = MissionWindow(missionId);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    if (!window)
        return Refused<RegisterGuildMissionRunResponse>(Codes::InvalidMissionID);
    if (now < window->StartMs || now >= window->EndMs + LateRunGraceMs)
        return Refused<RegisterGuildMissionRunResponse>(Codes::NoActiveGuildMissions);
    const GuildMissionRules& rules = _config.Guilds.Missions;
    Codes refusal = Codes::None;
    RegisterGuildMissionRunResponse answer{missionId, std::vector<int>{}};
    _store.Write([&](IStoreTransaction& transaction) {
        refusal = Codes::None;
        answer.Runs->clear();
        // The guild's row first, as every guild function takes it.
        const std::optional<GuildInfo> guild = GuildService::ReadGuildDocument(transaction, environment, guildId);
        if (!guild || !guild->Members.ContainsKey(context.UserId))
            return void(refusal = Codes::UserNotInGuild);
        std::optional<Json> stored = Read(transaction, Missions(environment, guildId), missionId);
        if (stored && stored->value("settled", false))
            return void(refusal = Codes::NoActiveGuildMissions);
        Json progress = std::move(stored).value_or(Json{{"guildLeague", guild->GuildLeague},
                                                        {"collectedRewards", Json::array()},
                                                        {"guildMissionPoints", 0},
                                                        {"memberContributions", Json::object()},
                                                        {"wasPromoted", false},
                                                        {"lastActivity", now}});
        Json& mine = progress["memberContributions"][context.UserId];
        if (!mine.is_object())
            mine = Json::object();
        for (const Runs& run : runs) {
            const std::string key = std::to_string(run.RunId);
            if (mine.contains(key))
                continue;
            if (static_cast<int>(mine.size()) >= rules.MaxRunsPerMember)
                return void(refusal = Codes::InvalidRequest);
            // A run counts once, and for no more than a run can collect.
            mine[key] = std::min(run.Kills, rules.MaxRunPoints);
        }
        for (const auto& [key, points] : mine.items())
            answer.Runs->push_back(std::stoi(key));
        progress["guildMissionPoints"] = std::min<std::int64_t>(Points(progress), std::numeric_limits<int>::max());
        progress["lastActivity"] = now;
        Write(transaction, Missions(environment, guildId), missionId, progress);
        transaction.PutDocument(OpenMissions(environment), guildId + "/" + missionId, "{}", -window->EndMs, "");
        SetSummary(transaction, environment, context.UserId, guildId, "lastGuildMissionId", missionId);
    });
    if (refusal != Codes::None)
        return Refused<RegisterGuildMissionRunResponse>(refusal);
    return Answer(answer);
}

void GuildMissionService::Settle(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& guildId, const std::string& missionId) {
    transaction.RemoveDocument(OpenMissions(environment), guildId + "/" + missionId);
    std::optional<Json> progress = Read(transaction, Missions(environment, guildId), missionId);
    std::optional<GuildInfo> guild = GuildService::ReadGuildDocument(transaction, environment, guildId);
    if (!progress || !guild || progress->value("settled", false))
        return;
    const std::vector<std::vector<int>>& leagues = _config.Guilds.Missions.LeagueTierPoints;
    const int league = std::clamp(progress->value("guildLeague", 1), 1, static_cast<int>(leagues.size()));
    const std::vector<int>& tiers = leagues[static_cast<std::size_t>(league - 1)];
    const bool rises = !tiers.empty() && Points(*progress) >= tiers.back() && league < static_cast<int>(leagues.size());
    (*progress)["settled"] = true;
    (*progress)["wasPromoted"] = rises;
    Write(transaction, Missions(environment, guildId), missionId, *progress);
    if (!rises)
        return;
    const int risen = std::max(guild->GuildLeague, league) + 1;
    guild->GuildLeague = risen;
    guild->GuildPromoted = missionId;
    GuildService::WriteGuildDocument(transaction, environment, guildId, *guild);
    for (const auto& [userId, member] : guild->Members)
        SetSummary(transaction, environment, userId, guildId, "guildLeague", risen);
}

void GuildMissionService::SettleEndedMissions(std::int64_t nowMs) {
    for (const char* environment : Environments) {
        for (;;) {
            std::vector<StoredDocument> ended;
            _store.Read([&](IStoreTransaction& transaction) {
                ended = transaction.DocumentsByRank(OpenMissions(environment), LateRunGraceMs - nowMs, SettledPerBatch);
            });
            if (ended.empty())
                break;
            for (const StoredDocument& entry : ended) {
                const std::size_t slash = entry.Id.find('/');
                _store.Write([&](IStoreTransaction& transaction) {
                    Settle(transaction, environment, entry.Id.substr(0, slash), entry.Id.substr(slash + 1));
                });
            }
        }
    }
}

std::string GuildMissionService::CollectRewards(const Context& context) {
    const auto request = Content<CollectGuildMissionRewardsRequest>(context.Request);
    const std::string guildId = request.GuildId.value_or("");
    const std::string missionId = request.MissionId.value_or("");
    using Response = CollectGuildMissionRewardsResponse;
    if (guildId.empty())
        return Refused<Response>(Codes::InvalidRequest);
    Require(!request.RequestId || ClaimAnswers::IsRequestId(*request.RequestId));
    const std::optional<Window> window = MissionWindow(missionId);
    if (!window)
        return Refused<Response>(Codes::InvalidMissionID);
    // A mission pays once it is over: by the service's clock, or once settled, whatever the clock says since. It may
    // have gone back, as the embedded service's does with the device's, or a node's may lag the one that settled it.
    const bool isOverByClock = _clock.UtcNow().ToUnixTimeMilliseconds() >= window->EndMs;
    Codes refusal = Codes::None;
    Response answer;
    _store.Write([&](IStoreTransaction& transaction) {
        answer = {};
        refusal = CollectOnce(transaction, context, request, isOverByClock, answer);
    });
    if (refusal != Codes::None)
        return Refused<Response>(refusal);
    return Answer(answer);
}

Codes GuildMissionService::CollectOnce(IStoreTransaction& transaction, const Context& context,
                                       const CollectGuildMissionRewardsRequest& request, bool isOverByClock,
                                       CollectGuildMissionRewardsResponse& answer) {
    const std::string& environment = context.Request.Environment;
    const std::string guildId = request.GuildId.value_or("");
    const std::string missionId = request.MissionId.value_or("");
    const std::optional<std::string>& requestId = request.RequestId;
    std::optional<GuildInfo> guild = GuildService::ReadGuildDocument(transaction, environment, guildId);
    // A collection sent again is answered as the first one was, even after the caller left the guild. The caller's
    // document comes before its answers, as in every claim of the caller.
    const Json claim = {{"guild", guildId}, {"mission", missionId}};
    if (requestId) {
        Read(transaction, Social(environment), context.UserId);
        if (const std::optional<Json> kept =
                ClaimAnswers::Find(transaction, environment, context.UserId,
                                   BackendFunctions::CollectGuildMissionRewardsFunc, *requestId, claim)) {
            answer = FromJson<CollectGuildMissionRewardsResponse>(*kept, JsonFormat::Wire());
            return Codes::None;
        }
    }
    if (!isOverByClock) {
        const std::optional<Json> progress = Read(transaction, Missions(environment, guildId), missionId);
        if (!progress || !progress->value("settled", false))
            return Codes::InvalidMissionID;
    }
    if (!guild || !guild->Members.ContainsKey(context.UserId))
        return Codes::UserNotInGuild;
    Settle(transaction, environment, guildId, missionId);
    guild = GuildService::ReadGuildDocument(transaction, environment, guildId);
    if (guild->GuildPromoted == missionId) {
        guild->GuildPromoted = "";
        GuildService::WriteGuildDocument(transaction, environment, guildId, *guild);
    }
    SetSummary(transaction, environment, context.UserId, guildId, "lastGuildMissionId", "");
    std::optional<Json> progress = Read(transaction, Missions(environment, guildId), missionId);
    answer.GuildLeague = progress ? progress->value("guildLeague", 1) : guild->GuildLeague;
    if (!progress)
        return Codes::None;
    answer.TotalPoints = progress->value("guildMissionPoints", 0);
    answer.WasRankedUp = progress->value("wasPromoted", false);
    answer.ParticipatedInEvent =
        progress->value("memberContributions", Json::object()).value(context.UserId, Json::object()).size() > 0;
    if (!answer.ParticipatedInEvent)
        return Codes::None;
    if (!MarkCollected(*progress, context.UserId))
        return Codes::RewardsAlreadyCollected;
    Write(transaction, Missions(environment, guildId), missionId, *progress);
    if (requestId)
        ClaimAnswers::Keep(transaction, environment, context.UserId, BackendFunctions::CollectGuildMissionRewardsFunc,
                           *requestId, claim, ToJson(answer, JsonFormat::Wire()));
    return Codes::None;
}

} // namespace brackwold
