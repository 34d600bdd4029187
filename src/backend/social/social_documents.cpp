/*
 * Builds board ids and moves social documents between their stored text and JSON, within a
 * transaction that the caller owns.
 */
#include "backend/social/social_documents.h"

#include "backend/protocol/social_messages.h"
#include "backend/store/i_backend_store.h"

#include <fmt/format.h>

namespace brackwold::SocialDocuments {

// Mode 2, chapter 7 of "202405" gives "202405-2-7", while mode 1 gives "event-7" in any season.
// The season stands first because the settling job reads it from the id's first six characters.
std::string BoardId(std::string_view season, int mode, int chapter) {
    return mode == 1 ? fmt::format("event-{}", chapter) : fmt::format("{}-{}-{}", season, mode, chapter);
}

std::optional<Json> Read(IStoreTransaction& transaction, std::string_view collection, std::string_view id) {
    return Parsed(transaction.Document(collection, id));
}

Json SettledSeasons(IStoreTransaction& transaction, std::string_view environment) {
    Json seasons = Json::array();
    for (const StoredDocument& season : transaction.DocumentsByRank(Seasons(environment), std::nullopt, 0))
        seasons.push_back(season.Id);
    return seasons;
}

// Nothing means that there is no document; a text that is no object becomes an empty one, so
// callers can look up fields without a type check.
std::optional<Json> Parsed(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    Json json = ParseJson(*text);
    if (!json.is_object())
        return Json::object();
    return json;
}

void Write(IStoreTransaction& transaction, std::string_view collection, std::string_view id, const Json& json,
           std::int64_t rank, std::string_view label) {
    transaction.PutDocument(collection, id, JsonText(json), rank, label);
    transaction.Changed(std::string(collection) + "/" + std::string(id));
}

Json StatsJson(const StatsData& stats, const Json* kept) {
    Json json = ToJson(stats, JsonFormat::Wire());
    // Whatever the given statistics hold in these fields is overwritten: first with 0, then with
    // the kept value if that is an integer.
    for (const char* field : PlacementFields) {
        json[field] = 0;
        if (kept && kept->is_object())
            if (const auto found = kept->find(field); found != kept->end() && found->is_number_integer())
                json[field] = *found;
    }
    return json;
}

Json MessageJson(const InboxMessageData& message) {
    Json json = ToJson(message, JsonFormat::Wire());
    json.erase("inboxType");
    return json;
}

} // namespace brackwold::SocialDocuments
