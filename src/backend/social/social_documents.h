#pragma once

#include "backend/protocol/backend_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/request_content.h"
#include "base/json/json.h"
#include "base/records/serialization.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {
class IStoreTransaction;
}

// Where the social side keeps its documents, and the small steps that every function of it takes with them.
namespace brackwold::SocialDocuments {

inline std::string Social(std::string_view environment) {
    return std::string(environment) + "-social";
}
inline std::string GlobalInbox(std::string_view environment) {
    return std::string(environment) + "-global-inbox";
}
/// A board's document, by its id; its label is its season, or "event".
inline std::string Boards(std::string_view environment) {
    return std::string(environment) + "-leaderboards";
}
/// A board's rows, one per player, ranked by score.
inline std::string Rows(std::string_view environment, std::string_view board) {
    return Boards(environment) + "/" + std::string(board) + "/rows";
}
/// The boards that a player is on, so that a new name reaches them.
inline std::string PlayerBoards(std::string_view environment) {
    return std::string(environment) + "-leaderboard-players";
}
/// The boards of a season that a player was on, by "{uid}-{season}", once the season takes no more scores and they
/// leave the player's list of boards: so that the player's rows can still be found when his account goes.
inline std::string PastPlayerBoards(std::string_view environment) {
    return std::string(environment) + "-leaderboard-players-past";
}
/// A settled season's marker.
inline std::string Seasons(std::string_view environment) {
    return std::string(environment) + "-leaderboard-seasons";
}
inline std::string Reports(std::string_view environment) {
    return std::string(environment) + "-reports";
}
/// A row for each report that a player made, under the report's id and labelled by the reporter's uid; earlier
/// releases kept one list of their ids under his uid.
inline std::string ReportsMade(std::string_view environment) {
    return std::string(environment) + "-reports-made";
}

inline constexpr const char* Environments[] = {"production", "development"};

/// The board of a season, mode and chapter. The league event's boards are keyed by the event alone, so that a month's
/// end inside an event does not split its board.
std::string BoardId(std::string_view season, int mode, int chapter);

std::optional<Json> Read(IStoreTransaction& transaction, std::string_view collection, std::string_view id);
/// The seasons whose boards are settled, by their names.
Json SettledSeasons(IStoreTransaction& transaction, std::string_view environment);
/// A document's text as Read gives it: an object, or an empty one for any other value.
std::optional<Json> Parsed(const std::optional<std::string>& text);
/// Writes the document and names it in the change feed, so that its listeners hear of it on every node.
void Write(IStoreTransaction& transaction, std::string_view collection, std::string_view id, const Json& json,
           std::int64_t rank = 0, std::string_view label = "");

/// The statistics as the document keeps them: camel case, with the placements that only the service writes taken
/// from the document as it was (0 in a new one).
Json StatsJson(const StatsData& stats, const Json* kept);
/// The fields that the monthly placements own.
inline constexpr const char* PlacementFields[] = {
    "number1CountNormal", "number2CountNormal", "number3CountNormal", "number1CountHard",  "number2CountHard",
    "number3CountHard",   "number1CountEvent",  "number2CountEvent",  "number3CountEvent", "highestRankAchieved"};

/// A message as the inbox keeps it; InboxType is the client's own and is not stored.
Json MessageJson(const InboxMessageData& message);

template <typename T>
std::string Answer(const T& data) {
    BackendResponseDTO<T> response;
    response.Success = true;
    response.Data = data;
    return Serialize(response);
}

template <typename T = EmptyResponse>
std::string Refused(BackendResponseCodes code) {
    BackendResponseDTO<T> response;
    response.Error = std::string(EnumName(code));
    response.ErrorCode = static_cast<int>(code);
    return Serialize(response);
}

inline void Require(bool condition) {
    if (!condition)
        throw FunctionsError(CallableStatusCode::InvalidArgument);
}

/// A text of a request that names something: present, and not longer than an id may be.
inline bool IsId(const std::optional<std::string>& text) {
    return text && !text->empty() && text->size() <= 128;
}

} // namespace brackwold::SocialDocuments
