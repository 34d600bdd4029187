// A board's reads: its top with the caller's row and its count; and what an account leaves on the boards when it goes.

#include "backend/json_scan.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/social/social_documents.h"
#include "backend/social/social_rules.h"
#include "backend/social/social_service.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "base/json/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

using namespace SocialDocuments;

namespace {

/// A league event's id is its start date and league in digits (2026060801), which a chapter's number never nears.
constexpr int MaxChapter = std::numeric_limits<int>::max();
/// The most rows a board gives, whatever the client asks for.
constexpr int MaxRows = 200;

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
    /// The answer's text around its entries; without `front`, only what follows entries that were written apart, and
    /// `afterEntries` says whether there were any.
    explicit EntryWriter(bool front = true, bool afterEntries = false) {
        static const std::pair<std::string, std::string> around = [] {
            BackendResponseDTO<RetrieveLeaderboardResponse> response;
            response.Success = true;
            response.Data.Entries.emplace();
            const std::string empty = Serialize(response);
            const std::size_t list = empty.find("[]") + 1;
            return std::pair(empty.substr(0, list), empty.substr(list));
        }();
        _around = &around;
        if (front)
            _text = around.first;
        _first = !afterEntries;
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

    /// The text written so far, without the end: a board's top that other answers begin with.
    std::string TakeText() { return std::exchange(_text, std::string()); }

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

std::string Compressed(const std::string& json) {
    // A board is read at every visit of its panel; the answer is some 40 KB of text.
    return ToBase64(Gzip(json, GzipEffort::Fastest));
}

/// Writes the top of a board, from the top down, with the places of ties shared.
void WriteTop(EntryWriter& entries, const std::vector<StoredDocument>& top, const std::string& reader) {
    std::optional<std::int64_t> previous;
    int position = 0;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const std::int64_t highscore = entries.Read(top[i]);
        if (previous != highscore)
            position = static_cast<int>(i) + 1;
        previous = highscore;
        entries.Write(position, top[i].Id == reader);
    }
}

} // namespace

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
    for (const StoredDocument& made : transaction.DocumentsByLabel(ReportsMade(environment), userId, 0))
        if (ParseJson(made.Json).value("reporter", "") == userId) {
            transaction.RemoveDocument(Reports(environment), made.Id);
            transaction.RemoveDocument(ReportsMade(environment), made.Id);
        }
    // The one list under the account's id that earlier releases kept.
    if (std::optional<Json> made = Read(transaction, ReportsMade(environment), userId);
        made && (*made)["reports"].is_array())
        for (const Json& id : (*made)["reports"])
            if (id.is_string())
                transaction.RemoveDocument(Reports(environment), id.get<std::string>());
    transaction.RemoveDocument(ReportsMade(environment), userId);
}

std::string SocialService::RetrieveLeaderboard(const Context& context) {
    const auto request = Content<RetrieveLeaderboardRequest>(context.Request);
    Require(SocialRules::IsBoardMode(request.GameMode) && request.Chapter >= 0 && request.Chapter <= MaxChapter);
    const std::string season = request.DateSeason.value_or("");
    Require(request.GameMode == 1 || SocialRules::SeasonStart(season).has_value());
    const std::string rows = Rows(context.Request.Environment, BoardId(season, request.GameMode, request.Chapter));
    const int limit = std::clamp(request.MaxEntries, 1, MaxRows);

    std::vector<StoredDocument> top;
    std::optional<StoredDocument> own;
    int ownPosition = 0;
    _store.Read([&](IStoreTransaction& transaction) {
        // The top of the board is the end of its rank's index; the caller's place is a count on the same index. The
        // caller's row comes with the top, in the same round trip, for when the top does not hold it.
        RankedDocuments board = transaction.DocumentsByRankWith(rows, std::nullopt, limit, context.UserId);
        top = std::move(board.Ranked);
        std::ranges::reverse(top);
        own.reset();
        if (!board.Document ||
            std::ranges::any_of(top, [&](const StoredDocument& row) { return row.Id == context.UserId; }))
            return;
        own = StoredDocument{context.UserId, std::move(*board.Document)};
        const std::int64_t highscore = EntryWriter().Read(*own);
        ownPosition = static_cast<int>(
            std::min<std::int64_t>(transaction.CountByRank(rows, highscore) + 1, std::numeric_limits<int>::max()));
    });
    if (std::ranges::any_of(top, [&](const StoredDocument& row) { return row.Id == context.UserId; })) {
        EntryWriter entries;
        WriteTop(entries, top, context.UserId);
        return Compressed(std::move(entries).Finish());
    }
    // A reader below the top, or not on the board, shares the top's text with every other such reader until it
    // changes.
    const std::string board = fmt::format("{}#{}", rows, limit);
    std::shared_ptr<const SharedBoardTop> shared = _boardTops.Find(board, top);
    if (!shared) {
        EntryWriter entries;
        WriteTop(entries, top, context.UserId);
        auto made = std::make_shared<SharedBoardTop>();
        made->Front = DeflateFront(entries.TakeText());
        made->Rows = std::move(top);
        shared = made;
        _boardTops.Keep(board, shared);
    }
    EntryWriter end(false, !shared->Rows.empty());
    if (own) {
        end.Read(*own);
        end.Write(ownPosition, true);
    }
    return ToBase64(GzipWithEnd(shared->Front, std::move(end).Finish()));
}

std::string SocialService::RetrieveTotalUserCount(const Context& context) {
    const auto request = Content<RetrieveLeaderboardTotalUserCountRequest>(context.Request);
    Require(SocialRules::IsBoardMode(request.GameMode) && request.Chapter >= 0 && request.Chapter <= MaxChapter);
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
