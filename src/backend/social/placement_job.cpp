#include "backend/social/social_documents.h"
#include "backend/social/social_rules.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;

namespace {

constexpr const char* AchievementsJob = "achievements-updated";
/// Beyond the medals, the best rank a player ever held is kept for this many places of each board.
constexpr int RankedPlaces = 100;
constexpr std::int64_t AchievementReadEveryMs = 60 * 1000;
/// A run played before its event's end sends its score after it: once it ends, after an outage, or once the game
/// has its snapshot again. The event's medals wait this long for such scores.
constexpr std::int64_t LateRunGraceMs = 15LL * 60 * 1000;

} // namespace

std::int64_t SocialService::LastAchievementUpdateTime() {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    if (const std::int64_t readAt = _achievementReadAt; readAt >= 0 && now - readAt < AchievementReadEveryMs)
        return _achievementTime;
    std::optional<std::int64_t> time;
    _store.Read([&](IStoreTransaction& transaction) { time = transaction.JobRun(AchievementsJob); });
    _achievementTime = time.value_or(0);
    _achievementReadAt = now;
    return _achievementTime;
}

void SocialService::RunPlacements(std::int64_t now) {
    // A month is over once the last zone has left it; until then its boards still take the scores of that zone.
    const std::string last = SocialRules::SettlingSeason(now);
    for (const char* environment : Environments) {
        std::vector<std::string> due;
        _store.Read([&](IStoreTransaction& transaction) { due = UnsettledSeasons(transaction, environment, last); });
        _store.Write([&](IStoreTransaction& transaction) {
            // The job's row orders the nodes: the one that comes second finds the seasons settled.
            transaction.SetJobRun(SocialRules::PlacementsJob, now);
            bool settledNow = false;
            for (const std::string& season : due) {
                if (transaction.Document(Seasons(environment), season))
                    continue;
                SettleSeason(transaction, environment, season, now);
                transaction.PutDocument(Seasons(environment), season, JsonText(Json{{"settledAt", now}}), now, "");
                settledNow = true;
            }
            SettleEventBoards(transaction, environment, now);
            if (settledNow)
                transaction.SetJobRun(AchievementsJob, now);
        });
    }
    _achievementReadAt = -1;
}

std::vector<std::string> SocialService::UnsettledSeasons(IStoreTransaction& transaction, const std::string& environment,
                                                         const std::string& last) {
    // A service that no call woke for a whole month, as a game not opened in it, settles that month late rather than
    // never: every month from the oldest board's to the last that is over, oldest first.
    std::string first = last;
    if (const std::vector<StoredDocument> oldest = transaction.DocumentsByLabel(Boards(environment), "", 1);
        !oldest.empty()) {
        const std::string season = oldest.front().Id.substr(0, 6);
        if (SocialRules::SeasonStart(season) && season < first)
            first = season;
    }
    std::set<std::string> settled;
    for (const StoredDocument& season : transaction.DocumentsByRank(Seasons(environment), std::nullopt, 0))
        settled.insert(season.Id);
    std::vector<std::string> due;
    for (std::string season = last; season >= first; season = SocialRules::PreviousSeason(season))
        if (!settled.contains(season))
            due.push_back(season);
    std::ranges::reverse(due);
    return due;
}

void SocialService::SettleSeason(IStoreTransaction& transaction, const std::string& environment,
                                 const std::string& season, std::int64_t now) {
    const std::vector<StoredDocument> boards = transaction.DocumentsByLabel(Boards(environment), season, 0);
    for (const StoredDocument& board : boards) {
        const Json about = ParseJson(board.Json);
        Award(transaction, environment, board.Id, about.value("mode", 0) == 2 ? "Hard" : "Normal",
              about.value("chapter", 0), now);
    }
    if (!boards.empty())
        LogInfo("Settled the {} boards of {} ({})", boards.size(), season, environment);
}

void SocialService::SettleEventBoards(IStoreTransaction& transaction, const std::string& environment,
                                      std::int64_t now) {
    // An event's board is settled once the event that the settings announce has ended after it began, or a later
    // event has begun, and a run that ended with its event has had the time to send its score.
    const std::optional<TimeLimitedEventDto> event =
        _config.LeagueEventAt(DateTimeOffset::FromUnixTimeMilliseconds(now));
    if (!event)
        return;
    const std::int64_t start = event->EventStartDate.ToUnixTimeMilliseconds();
    const std::int64_t end = event->EventEndDate.ToUnixTimeMilliseconds();
    const std::int64_t over = now - LateRunGraceMs;
    for (const StoredDocument& board : transaction.DocumentsByLabel(Boards(environment), "event", 0)) {
        Json about = ParseJson(board.Json);
        const std::int64_t created = about.value("createdAt", std::int64_t{0});
        if (about.value("settled", false) || !((created < start && start <= over) || (created < end && end <= over)))
            continue;
        Award(transaction, environment, board.Id, "Event", about.value("chapter", 0), now);
        about["settled"] = true;
        transaction.PutDocument(Boards(environment), board.Id, JsonText(about), created, "event");
    }
}

void SocialService::Award(IStoreTransaction& transaction, const std::string& environment, const std::string& board,
                          const char* mode, int chapter, std::int64_t now) {
    std::vector<StoredDocument> top = transaction.DocumentsByRank(Rows(environment, board), std::nullopt, RankedPlaces);
    std::ranges::reverse(top);
    std::int64_t previousScore = -1;
    int position = 0;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const std::int64_t score = ParseJson(top[i].Json).value("highscore", std::int64_t{0});
        if (score != previousScore)
            position = static_cast<int>(i) + 1;
        previousScore = score;
        std::optional<Json> social = Read(transaction, Social(environment), top[i].Id);
        if (!social)
            continue;
        Json& stats = (*social)["stats"];
        if (!stats.is_object())
            stats = Json::object();
        const std::int64_t best = stats.value("highestRankAchieved", std::int64_t{0});
        stats["highestRankAchieved"] = best > 0 ? std::min<std::int64_t>(best, position) : position;
        if (position <= 3) {
            const std::string field = fmt::format("number{}Count{}", position, mode);
            stats[field] = stats.value(field, std::int64_t{0}) + 1;
            InboxMessageData medal;
            medal.Type = MessageType::System;
            medal.SubType = static_cast<int>(SystemMessageSubType::AchievedGoldMedal) + position - 1;
            medal.Content = JsonText(Json{{"Chapter", chapter}, {"Mode", mode}});
            medal.Timestamp = now;
            Json& inbox = (*social)["inbox"];
            if (!inbox.is_object())
                inbox = Json::object();
            if (!inbox["messages"].is_object())
                inbox["messages"] = Json::object();
            inbox["messages"][fmt::format("medal-{}", board)] = MessageJson(medal);
        }
        Write(transaction, Social(environment), top[i].Id, *social);
    }
}

} // namespace brackwold
