#include "backend/json_scan.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/server_config.h"
#include "backend/social/social_documents.h"
#include "backend/social/social_rules.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/json/json.h"
#include "base/time/date_time_offset.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <numeric>
#include <span>
#include <vector>

namespace brackwold {

using namespace SocialDocuments;

namespace {

/// A forced upload sends every chapter of both modes and the events; more is no player's.
constexpr std::size_t MaxEntries = 1000;
/// A league event's id is its start date and league in digits (2026060801), which a chapter's number never nears.
constexpr int MaxChapter = std::numeric_limits<int>::max();
/// The most rows a board gives, whatever the client asks for.
constexpr int MaxRows = 200;
/// The boards a player is on at once: both modes' chapters in the seasons still open, and every league event played,
/// stay far below this. Past it a client is making boards up, each a row and a board kept, and an index that grows
/// at every upload and is written whole each time.
constexpr std::size_t MaxBoardsPerPlayer = 5000;

bool IsMode(int mode) {
    return mode == 0 || mode == 1 || mode == 2;
}

/// Whether a board's number can be a chapter of the game: the normal mode's count from its tutorial, 0, the hard
/// mode's from 1. A league event's id (mode 1) is a date, which the upload checks against the events that run.
bool IsChapterOfMode(int mode, int chapter, const ServerConfig& config) {
    if (mode == 1)
        return chapter >= 0;
    return chapter >= (mode == 0 ? 0 : 1) && chapter <= config.LastChapter;
}

ChapterLeaderboardDTO RowOfTree(const StoredDocument& stored) {
    const Json row = ParseJson(stored.Json);
    ChapterLeaderboardDTO dto;
    dto.Key = stored.Id;
    dto.Highscore = row.value("highscore", std::int64_t{0});
    dto.Name = row.value("name", std::string());
    dto.Picture = row.value("picture", std::string());
    if (const auto pass = row.find("battlePass"); pass != row.end() && pass->is_object())
        dto.BattlePass = FromJson<BattlePassData>(*pass, JsonFormat::Wire());
    return dto;
}

/// The pass as the service writes it, three whole numbers under the wire's names, is taken from the text as the row's
/// members are; anything else is read as a record, which takes any letter case.
BattlePassData PassOf(std::string_view text) {
    static constexpr std::string_view Keys[] = {"battlePassType", "currentPassStarted", "currentPassShouldEnd"};
    std::array<std::string_view, std::size(Keys)> members;
    const auto number = [](std::string_view value, auto& into) {
        return !value.empty() &&
               std::from_chars(value.data(), value.data() + value.size(), into).ptr == value.data() + value.size();
    };
    BattlePassData pass;
    if (JsonScan::ValidObjectMembers(text, Keys, members) && number(members[0], pass.BattlePassType) &&
        number(members[1], pass.CurrentPassStarted) && number(members[2], pass.CurrentPassShouldEnd))
        return pass;
    return ParseRecord<BattlePassData>(text, JsonFormat::Wire());
}

/// A board read gives up to 200 rows, each a small flat object that the service wrote itself. So their members are
/// taken from the text in one pass, and written into the answer as its entries as the record's writer would write
/// them, without a tree or a record of each row. A row of any other shape goes through a tree and the record.
class EntryWriter {
public:
    /// The answer's text around its entries.
    EntryWriter() {
        static const std::pair<std::string, std::string> around = [] {
            BackendResponseDTO<RetrieveLeaderboardResponse> response;
            response.Success = true;
            response.Data.Entries.emplace();
            const std::string empty = Serialize(response);
            const std::size_t list = empty.find("[]") + 1;
            return std::pair(empty.substr(0, list), empty.substr(list));
        }();
        _around = &around;
        _text = around.first;
    }

    /// Reads a row, which stays in use until it is written; gives its score.
    std::int64_t Read(const StoredDocument& stored) {
        static constexpr std::string_view Keys[] = {"highscore", "name", "picture", "battlePass"};
        _stored = &stored;
        _tree.reset();
        _highscore = 0;
        if (JsonScan::ValidObjectMembers(stored.Json, Keys, _members) &&
            (_members[0].empty() || Whole(_members[0], _highscore)) && IsText(_members[1]) && IsText(_members[2]))
            return _highscore;
        _tree = RowOfTree(stored);
        return _tree->Highscore;
    }

    /// Appends the row last read as an entry.
    void Write(int position, bool isOwner) {
        if (!std::exchange(_first, false))
            _text += ',';
        if (_tree) {
            _tree->Position = position;
            _tree->IsOwner = isOwner;
            TypeOf<ChapterLeaderboardDTO>().WriteText(&*_tree, Format, _text);
            return;
        }
        _text += R"({"position":)";
        AppendNumber(position);
        _text += R"(,"key":)";
        AppendJsonString(_text, _stored->Id);
        _text += R"(,"highscore":)";
        AppendNumber(_highscore);
        _text += R"(,"name":)";
        AppendText(_members[1]);
        _text += isOwner ? R"(,"isOwner":true,"picture":)" : R"(,"isOwner":false,"picture":)";
        AppendText(_members[2]);
        _text += R"(,"battlePass":)";
        if (_members[3].starts_with('{')) {
            const BattlePassData pass = PassOf(_members[3]);
            TypeOf<BattlePassData>().WriteText(&pass, Format, _text);
        } else {
            _text += "null";
        }
        _text += '}';
    }

    std::string Finish() && { return std::move(_text) + _around->second; }

private:
    static constexpr JsonFormat Format = JsonFormat::Savegame();

    static bool Whole(std::string_view value, std::int64_t& into) {
        return std::from_chars(value.data(), value.data() + value.size(), into).ptr == value.data() + value.size();
    }

    /// A string, or nothing, which the entry gives as an empty text.
    static bool IsText(std::string_view value) { return value.empty() || value.starts_with('"'); }

    void AppendNumber(std::int64_t number) {
        char digits[24];
        _text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    }

    /// A string as the record's writer writes it. Without escapes, the text between the quotes is the string itself.
    void AppendText(std::string_view value) {
        if (value.empty()) {
            _text += R"("")";
            return;
        }
        const std::string_view inner = value.substr(1, value.size() - 2);
        if (inner.find('\\') == std::string_view::npos)
            AppendJsonString(_text, inner);
        else
            AppendJsonString(_text, JsonScan::String(value).value());
    }

    const std::pair<std::string, std::string>* _around = nullptr;
    std::string _text;
    bool _first = true;
    const StoredDocument* _stored = nullptr;
    std::array<std::string_view, 4> _members;
    std::int64_t _highscore = 0;
    std::optional<ChapterLeaderboardDTO> _tree;
};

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

/// The seasons whose boards are settled, by their names.
Json SettledSeasons(IStoreTransaction& transaction, const std::string& environment) {
    Json seasons = Json::array();
    for (const StoredDocument& season : transaction.DocumentsByRank(Seasons(environment), std::nullopt, 0))
        seasons.push_back(season.Id);
    return seasons;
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

std::string Compressed(const std::string& json) {
    // A board is read at every visit of its panel; the answer is some 40 KB of text.
    return ToBase64(Gzip(json, GzipEffort::Fastest));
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
        Require(entry && IsMode(entry->GameMode) && IsChapterOfMode(entry->GameMode, entry->Chapter, _config) &&
                entry->Highscore >= 0);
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

void SocialService::ForgetAccount(IStoreTransaction& transaction, const std::string& environment,
                                  const std::string& userId) {
    std::vector<std::string> boards;
    const std::optional<Json> index = Read(transaction, PlayerBoards(environment), userId);
    if (index && index->contains("boards") && (*index)["boards"].is_array())
        for (const Json& board : (*index)["boards"])
            if (board.is_string())
                boards.push_back(board.get<std::string>());
    // The seasons that no longer change, whose boards the index lists apart. An index from before it listed them
    // may have dropped any settled season's boards, so those are looked through whole; a player with no index was
    // never on a board.
    Json seasons = Json::array();
    if (index && index->contains("pastSeasons") && (*index)["pastSeasons"].is_array())
        seasons = (*index)["pastSeasons"];
    else if (index)
        seasons = SettledSeasons(transaction, environment);
    for (const Json& season : seasons) {
        if (!season.is_string())
            continue;
        const std::string pastId = userId + "-" + season.get<std::string>();
        if (std::optional<Json> past = Read(transaction, PastPlayerBoards(environment), pastId);
            past && (*past)["boards"].is_array()) {
            for (const Json& board : (*past)["boards"])
                if (board.is_string())
                    boards.push_back(board.get<std::string>());
            transaction.RemoveDocument(PastPlayerBoards(environment), pastId);
            continue;
        }
        for (const StoredDocument& board :
             transaction.DocumentsByLabel(Boards(environment), season.get<std::string>(), 0))
            boards.push_back(board.Id);
    }
    for (const std::string& board : boards)
        transaction.RemoveDocument(Rows(environment, board), userId);
    transaction.RemoveDocument(PlayerBoards(environment), userId);
    // Reports about the player name a player who is no more, and those that he made go with the rest of his own.
    for (const StoredDocument& report : transaction.DocumentsByLabel(Reports(environment), userId, 0))
        if (ParseJson(report.Json).value("reported", "") == userId)
            transaction.RemoveDocument(Reports(environment), report.Id);
    if (std::optional<Json> made = Read(transaction, ReportsMade(environment), userId);
        made && (*made)["reports"].is_array())
        for (const Json& id : (*made)["reports"])
            if (id.is_string())
                transaction.RemoveDocument(Reports(environment), id.get<std::string>());
    transaction.RemoveDocument(ReportsMade(environment), userId);
}

std::string SocialService::RetrieveLeaderboard(const Context& context) {
    const auto request = Content<RetrieveLeaderboardRequest>(context.Request);
    Require(IsMode(request.GameMode) && request.Chapter >= 0 && request.Chapter <= MaxChapter);
    const std::string season = request.DateSeason.value_or("");
    Require(request.GameMode == 1 || SocialRules::SeasonStart(season).has_value());
    const std::string rows = Rows(context.Request.Environment, BoardId(season, request.GameMode, request.Chapter));
    const int limit = std::clamp(request.MaxEntries, 1, MaxRows);

    EntryWriter entries;
    _store.Read([&](IStoreTransaction& transaction) {
        entries = EntryWriter();
        // The top of the board is the end of its rank's index; the caller's place is a count on the same index. The
        // caller's row comes with the top, in the same round trip, for when the top does not hold it.
        RankedDocuments board = transaction.DocumentsByRankWith(rows, std::nullopt, limit, context.UserId);
        std::vector<StoredDocument>& top = board.Ranked;
        std::ranges::reverse(top);
        bool ownerListed = false;
        std::optional<std::int64_t> previous;
        int position = 0;
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::int64_t highscore = entries.Read(top[i]);
            if (previous != highscore)
                position = static_cast<int>(i) + 1;
            previous = highscore;
            const bool isOwner = top[i].Id == context.UserId;
            ownerListed = ownerListed || isOwner;
            entries.Write(position, isOwner);
        }
        if (ownerListed)
            return;
        if (board.Document) {
            const StoredDocument row{context.UserId, std::move(*board.Document)};
            const std::int64_t highscore = entries.Read(row);
            entries.Write(static_cast<int>(std::min<std::int64_t>(transaction.CountByRank(rows, highscore) + 1,
                                                                  std::numeric_limits<int>::max())),
                          true);
        }
    });
    return Compressed(std::move(entries).Finish());
}

std::string SocialService::RetrieveTotalUserCount(const Context& context) {
    const auto request = Content<RetrieveLeaderboardTotalUserCountRequest>(context.Request);
    Require(IsMode(request.GameMode) && request.Chapter >= 0 && request.Chapter <= MaxChapter);
    const std::string season = request.DateSeason.value_or("");
    Require(request.GameMode == 1 || SocialRules::SeasonStart(season).has_value());
    RetrieveLeaderboardTotalUserCountResponse response;
    _store.Read([&](IStoreTransaction& transaction) {
        response.TotalUserCount = static_cast<int>(std::min<std::int64_t>(
            transaction.CountByRank(
                Rows(context.Request.Environment, BoardId(season, request.GameMode, request.Chapter)), std::nullopt),
            std::numeric_limits<int>::max()));
    });
    return Answer(response);
}

} // namespace brackwold
