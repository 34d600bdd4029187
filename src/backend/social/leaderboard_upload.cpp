// A player's upload of scores to the boards: the boards that still take them, the player's index of boards and the
// rows, written in one transaction.

#include "backend/json_scan.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/server_config.h"
#include "backend/social/social_documents.h"
#include "backend/social/social_rules.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/time/date_time_offset.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <span>
#include <vector>

namespace brackwold {

using namespace SocialDocuments;

namespace {

/// A forced upload sends every chapter of both modes and the events; more is no player's.
constexpr std::size_t MaxEntries = 1000;
/// The boards a player is on at once: both modes' chapters in the seasons still open, and every league event played,
/// stay far below this. Past it a client is making boards up, each a row and a board kept, and an index that grows
/// at every upload and is written whole each time.
constexpr std::size_t MaxBoardsPerPlayer = 5000;

/// Whether a board's number can be a chapter of the game: the normal mode's count from its tutorial, 0, the hard
/// mode's from 1. A league event's id (mode 1) is a date, which the upload checks against the events that run.
bool IsChapterOfMode(int mode, int chapter, const ServerConfig& config) {
    if (mode == 1)
        return chapter >= 0;
    return chapter >= (mode == 0 ? 0 : 1) && chapter <= config.LastChapter;
}

/// What a player's rows carry from the player's document.
struct RowProfile {
    std::string Name;
    std::string Picture;
    Json BattlePass;
};

/// Taken from the document's text, which holds the player's statistics and inbox too, without a tree of it all; a
/// document of any other shape is read as a tree.
RowProfile ProfileOf(std::string_view document) {
    static constexpr std::string_view Keys[] = {"name", "picture", "battlePass"};
    std::array<std::string_view, std::size(Keys)> members;
    const auto text = [](std::string_view value) -> std::optional<std::string> {
        return value.empty() ? std::optional<std::string>(std::string()) : JsonScan::String(value);
    };
    if (JsonScan::ValidObjectMembers(document, Keys, members))
        if (std::optional<std::string> name = text(members[0]), picture = text(members[1]); name && picture)
            return {std::move(*name), std::move(*picture), members[2].empty() ? Json::object() : ParseJson(members[2])};
    Json tree = ParseJson(document);
    if (!tree.is_object())
        tree = Json::object();
    return {tree.value("name", std::string()), tree.value("picture", std::string()),
            tree.value("battlePass", Json::object())};
}

/// A league event's number, as its board's chapter: the UTC date of its start in digits, then its league in two.
int EventDate(DateTimeOffset start) {
    const DateTimeOffset utc = start.ToUniversalTime();
    return (utc.Year() * 100 + utc.Month()) * 100 + utc.Day();
}

/// The dates of the league events whose boards take scores: the one that the settings announce now, once it has
/// begun, and the one before it. A run that ends with its event, or one played offline, sends its score after the
/// end, and the next event's summary reads that board. Any other number is no event of this service, and its entry
/// would only make a board up.
std::vector<int> OpenEventDates(const ServerConfig& config, DateTimeOffset now) {
    std::vector<int> dates;
    const std::optional<TimeLimitedEventDto> current = config.LeagueEventAt(now);
    if (!current || now < current->EventStartDate)
        return dates;
    dates.push_back(EventDate(current->EventStartDate));
    if (const std::optional<TimeLimitedEventDto> before =
            config.LeagueEventAt(current->EventStartDate - TimeSpan::FromMilliseconds(1)))
        dates.push_back(EventDate(before->EventStartDate));
    return dates;
}

bool IsOpenEvent(int chapter, const std::vector<int>& dates) {
    return chapter % 100 >= 1 && std::ranges::find(dates, chapter / 100) != dates.end();
}

/// The entries that still take scores. A forced upload sends the scores of every event the player ever played;
/// those of events that are over leave their boards as they are, which still read.
std::vector<const LeaderboardDTO*> OpenEntries(const std::vector<std::optional<LeaderboardDTO>>& entries,
                                               const std::vector<int>& events) {
    std::vector<const LeaderboardDTO*> open;
    open.reserve(entries.size());
    for (const auto& entry : entries)
        if (entry->GameMode != 1 || IsOpenEvent(entry->Chapter, events))
            open.push_back(&*entry);
    return open;
}

/// One upload of a player's scores to the boards that still take them: what it reads and writes in its transaction,
/// which may run more than once.
class ScoreUpload {
public:
    enum class Outcome { Written, Settled, NoPlayer, Full };

    ScoreUpload(const std::string& environment, const std::string& userId, std::string season, std::int64_t now,
                std::vector<const LeaderboardDTO*> open)
        : _environment(environment), _userId(userId), _season(std::move(season)), _now(now), _open(std::move(open)) {
        _boards.reserve(_open.size());
        _rowCollections.reserve(_open.size());
        for (const LeaderboardDTO* entry : _open) {
            _boards.push_back(BoardId(_season, entry->GameMode, entry->Chapter));
            _rowCollections.push_back(Rows(_environment, _boards.back()));
        }
    }

    Outcome Write(IStoreTransaction& transaction) const {
        // A late score for the month that a node may be settling waits for that node's commit, as the settling
        // holds the job's row: it then finds the month settled, or the medals go by the places with it.
        if (_season == SocialRules::SettlingSeason(_now))
            (void)transaction.JobRun(SocialRules::PlacementsJob);
        const std::vector<std::optional<std::string>> read = transaction.Documents(Keys());
        if (read[0])
            return Outcome::Settled;
        if (!read[1])
            return Outcome::NoPlayer;
        const RowProfile profile = ProfileOf(*read[1]);
        std::optional<Json> index = Parsed(read[2]);
        bool indexChanged = false;
        if (!index || !(*index)["boards"].is_array()) {
            index = Json{{"boards", Json::array()}, {"pastSeasons", Json::array()}};
            indexChanged = true;
        }
        indexChanged = SetClosedBoardsApart(transaction, *index, indexChanged);
        bool full = false;
        indexChanged = WriteRows(transaction, std::span(read).subspan(FirstRow), profile, *index, full) || indexChanged;
        if (indexChanged)
            transaction.PutDocument(_index, _userId, JsonText(*index), 0, "");
        return full ? Outcome::Full : Outcome::Written;
    }

private:
    static constexpr std::size_t FirstRow = 3;

    /// What is read comes in one round trip to the database: whether the season is settled (looked at, not held),
    /// then the player's document, whose row orders the player's own writes (the name, picture and pass are the
    /// document's, whatever the request says), the index of the player's boards and the rows of the boards sent.
    std::vector<DocumentKey> Keys() const {
        std::vector<DocumentKey> keys = {{.Collection = _seasons, .Id = _season, .Held = false},
                                         {.Collection = _social, .Id = _userId},
                                         {.Collection = _index, .Id = _userId}};
        for (const std::string& rows : _rowCollections)
            keys.push_back({.Collection = rows, .Id = _userId});
        return keys;
    }

    /// Only boards that can still change keep their names current in the index: the accepted seasons and the
    /// events. The others are listed by their season apart, and the season in the index. Gives whether the index
    /// changed, or had already.
    bool SetClosedBoardsApart(IStoreTransaction& transaction, Json& index, bool changed) const {
        Json current = Json::array();
        std::map<std::string, Json> closed;
        for (const Json& board : index["boards"]) {
            const std::string id = board.get<std::string>();
            if (id.starts_with("event-") || SocialRules::IsAcceptedSeason(id.substr(0, 6), _now))
                current.push_back(id);
            else
                closed[id.substr(0, 6)].push_back(id);
        }
        if (current.size() != index["boards"].size()) {
            index["boards"] = std::move(current);
            changed = true;
        }
        if (changed && !index.contains("pastSeasons"))
            index["pastSeasons"] = SettledSeasons(transaction, _environment);
        for (auto& [closedSeason, closedBoards] : closed)
            FilePastBoards(transaction, index, closedSeason, closedBoards);
        return changed;
    }

    /// Adds a closed season's boards to those of the season that the player's past list holds.
    void FilePastBoards(IStoreTransaction& transaction, Json& index, const std::string& season, Json& boards) const {
        const std::string pastId = _userId + "-" + season;
        if (std::optional<Json> past = Read(transaction, PastPlayerBoards(_environment), pastId);
            past && (*past)["boards"].is_array())
            for (Json& board : (*past)["boards"])
                if (std::find(boards.begin(), boards.end(), board) == boards.end())
                    boards.push_back(std::move(board));
        transaction.PutDocument(PastPlayerBoards(_environment), pastId, JsonText(Json{{"boards", boards}}), 0, "");
        Json& seasons = index["pastSeasons"];
        if (std::find(seasons.begin(), seasons.end(), Json(season)) == seasons.end())
            seasons.push_back(season);
    }

    /// A board sent twice has its row as the first of them left it. The rows are written in the order of their
    /// boards: each write changes its board's counts of ranks, which the board's other writers change too, and two
    /// uploads that took two boards' counts in turn would each wait for the other. Gives whether the index changed;
    /// `full` once a new board was past the player's limit.
    bool WriteRows(IStoreTransaction& transaction, std::span<const std::optional<std::string>> rowsRead,
                   const RowProfile& profile, Json& index, bool& full) const {
        std::map<std::string_view, std::optional<Json>> written;
        bool indexChanged = false;
        for (const std::size_t e : BoardOrder()) {
            const std::string& rows = _rowCollections[e];
            const auto rewritten = written.find(rows);
            const std::optional<Json> row = rewritten != written.end() ? rewritten->second : Parsed(rowsRead[e]);
            const std::int64_t score = std::min(_open[e]->Highscore, SocialRules::MaxScore);
            if (!row && score == 0)
                continue;
            if (!row && index["boards"].size() >= MaxBoardsPerPlayer) {
                full = true;
                continue;
            }
            const std::int64_t best = std::max(row ? row->value("highscore", std::int64_t{0}) : -1, score);
            Json updated = {{"highscore", best},
                            {"name", profile.Name},
                            {"picture", profile.Picture},
                            {"battlePass", profile.BattlePass}};
            if (row && *row == updated)
                continue;
            transaction.PutDocument(rows, _userId, JsonText(updated), best, "");
            written[rows] = std::move(updated);
            if (row)
                continue;
            AddBoard(transaction, *_open[e], _boards[e]);
            index["boards"].push_back(_boards[e]);
            indexChanged = true;
        }
        return indexChanged;
    }

    std::vector<std::size_t> BoardOrder() const {
        std::vector<std::size_t> order(_open.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, [&](std::size_t e) -> const std::string& { return _rowCollections[e]; });
        return order;
    }

    /// The board's first player makes its document. Looked up in the transaction, it would be held to the commit,
    /// and every first score on the board would wait for the one before.
    void AddBoard(IStoreTransaction& transaction, const LeaderboardDTO& entry, const std::string& board) const {
        const Json about = {{"season", entry.GameMode == 1 ? std::string() : _season},
                            {"mode", entry.GameMode},
                            {"chapter", entry.Chapter},
                            {"createdAt", _now}};
        transaction.AddDocument(Boards(_environment), board, JsonText(about), _now,
                                entry.GameMode == 1 ? "event" : _season);
    }

    const std::string& _environment;
    const std::string& _userId;
    const std::string _season;
    const std::int64_t _now;
    const std::vector<const LeaderboardDTO*> _open;
    std::vector<std::string> _boards;
    std::vector<std::string> _rowCollections;
    /// The collections that the keys of the first read name.
    const std::string _seasons = Seasons(_environment);
    const std::string _social = Social(_environment);
    const std::string _index = PlayerBoards(_environment);
};

} // namespace

std::string SocialService::UpdateLeaderboard(const Context& context) {
    const auto request = Content<UpdateLeaderboardRequest>(context.Request);
    Require(request.Entries && request.Entries->size() <= MaxEntries);
    for (const auto& entry : *request.Entries)
        Require(entry && SocialRules::IsBoardMode(entry->GameMode) &&
                IsChapterOfMode(entry->GameMode, entry->Chapter, _config) && entry->Highscore >= 0);
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const std::string season = request.DateSeason.value_or("");
    const std::vector<int> events = OpenEventDates(_config, _clock.UtcNow());
    if (!SocialRules::IsAcceptedSeason(season, now))
        return Refused(BackendResponseCodes::InvalidRequest);
    const ScoreUpload upload(context.Request.Environment, context.UserId, season, now,
                             OpenEntries(*request.Entries, events));
    ScoreUpload::Outcome outcome = ScoreUpload::Outcome::Written;
    _store.Write([&](IStoreTransaction& transaction) { outcome = upload.Write(transaction); });
    switch (outcome) {
    case ScoreUpload::Outcome::Written: return Answer(EmptyResponse{});
    case ScoreUpload::Outcome::Settled: return Refused(BackendResponseCodes::InvalidRequest);
    case ScoreUpload::Outcome::NoPlayer: return Refused(BackendResponseCodes::UserNotFound);
    // The boards the player is on have their scores; a new one past the limit is not made.
    case ScoreUpload::Outcome::Full: return Refused(BackendResponseCodes::InvalidRequest);
    }
    return Refused(BackendResponseCodes::InvalidRequest);
}

} // namespace brackwold
