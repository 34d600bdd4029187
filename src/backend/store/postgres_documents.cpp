// Documents: kept by collection and id, read by key, by rank and by label.

#include "backend/store/postgres_connection.h"
#include "backend/store/rank_counts.h"

#include <algorithm>

namespace brackwold {

using PostgresParts::Result;

namespace {

constexpr const char* DocumentAlone = "SELECT json FROM documents WHERE collection = $1 AND id = $2";
constexpr const char* DocumentForUpdate = "SELECT json FROM documents WHERE collection = $1 AND id = $2 FOR UPDATE";
/// The last of a collection by rank, from the top down.
constexpr const char* ByRank =
    "SELECT id, json FROM documents WHERE collection = $1 AND rank > $2 ORDER BY rank DESC, id DESC LIMIT $3";
/// The most reads of documents sent before their answers are read, so that what is waiting stays small.
constexpr std::size_t DocumentsARoundTrip = 64;

/// The rows ranked above $2 (0 or more): at each level, the buckets after its own that share its bucket above. Each
/// level is a range of the key of its own; joined plainly, the planner cannot tell how few rows each range holds, and
/// reads the collection's every count.
constexpr const char* CountedAbove =
    "SELECT COALESCE(SUM(s.amount), 0) FROM generate_series(0, 15) v(level) CROSS JOIN LATERAL (SELECT SUM(c.amount) "
    "AS amount FROM rank_counts c WHERE c.collection = $1 AND c.level = v.level AND "
    "c.bucket > ($2::bigint >> (4 * v.level)) AND c.bucket < ((($2::bigint >> (4 * v.level)) >> 4) + 1) << 4) s";
constexpr const char* CountedAll =
    "SELECT COALESCE(SUM(amount), 0) FROM rank_counts WHERE collection = $1 AND level = -1";

/// Past every text that starts with the prefix, in the "C" order: the greatest code point.
std::string PastPrefix(std::string_view prefix) {
    return std::string(prefix) + "\xF4\x8F\xBF\xBF";
}

} // namespace

std::optional<std::string> PostgresStore::Connection::Document(std::string_view collection, std::string_view id) {
    // In a write the row is held until the end, so that a read, change and write of one document by two nodes at
    // once comes one after the other, and neither loses the other's change.
    return OneText(Writes ? Run(DocumentForUpdate, collection, id) : Run(DocumentAlone, collection, id));
}

std::vector<std::optional<std::string>> PostgresStore::Connection::Documents(std::span<const DocumentKey> keys) {
    std::vector<std::optional<std::string>> documents;
    documents.reserve(keys.size());
    for (std::size_t first = 0; first < keys.size(); first += DocumentsARoundTrip) {
        const std::size_t end = std::min(keys.size(), first + DocumentsARoundTrip);
        for (const Result& result : Together([&] {
                 for (std::size_t i = first; i < end; ++i)
                     Send(Writes && keys[i].Held ? DocumentForUpdate : DocumentAlone, keys[i].Collection, keys[i].Id);
             }))
            documents.push_back(OneText(result));
    }
    return documents;
}

void PostgresStore::Connection::PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                                            std::int64_t rank, std::string_view label) {
    RequireWrites();
    Defer("INSERT INTO documents(collection, id, json, rank, label) VALUES($1, $2, $3, $4, $5) "
          "ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, rank = excluded.rank, "
          "label = excluded.label",
          collection, id, json, rank, label);
}

void PostgresStore::Connection::AddDocument(std::string_view collection, std::string_view id, std::string_view json,
                                            std::int64_t rank, std::string_view label) {
    RequireWrites();
    Defer("INSERT INTO documents(collection, id, json, rank, label) VALUES($1, $2, $3, $4, $5) "
          "ON CONFLICT(collection, id) DO NOTHING",
          collection, id, json, rank, label);
}

void PostgresStore::Connection::RemoveDocument(std::string_view collection, std::string_view id) {
    RequireWrites();
    Defer("DELETE FROM documents WHERE collection = $1 AND id = $2", collection, id);
}

std::vector<StoredDocument> PostgresStore::Connection::DocumentsByRank(std::string_view collection,
                                                                       std::optional<std::int64_t> above, int limit) {
    std::vector<StoredDocument> documents = Documents(Run(ByRank, collection, RankAbove(above), RankLimit(limit)));
    std::ranges::reverse(documents);
    return documents;
}

RankedDocuments PostgresStore::Connection::DocumentsByRankWith(std::string_view collection,
                                                               std::optional<std::int64_t> above, int limit,
                                                               std::string_view id) {
    const std::vector<Result> results = Together([&] {
        Send(ByRank, collection, RankAbove(above), RankLimit(limit));
        Send(Writes ? DocumentForUpdate : DocumentAlone, collection, id);
    });
    RankedDocuments ranked{.Ranked = Documents(results.at(0)), .Document = OneText(results.at(1))};
    std::ranges::reverse(ranked.Ranked);
    return ranked;
}

std::int64_t PostgresStore::Connection::CountByRank(std::string_view collection, std::optional<std::int64_t> above) {
    if (RankCounts::IsCounted(collection) && !above)
        return Number(Run(CountedAll, collection), 0, 0);
    if (RankCounts::IsCounted(collection) && *above >= 0)
        return Number(Run(CountedAbove, collection, *above), 0, 0);
    const Result result = Run("SELECT COUNT(*) FROM documents WHERE collection = $1 AND rank > $2", collection,
                              above.value_or(std::numeric_limits<std::int64_t>::min()));
    return Number(result, 0, 0);
}

std::vector<StoredDocument> PostgresStore::Connection::DocumentsByLabel(std::string_view collection,
                                                                        std::string_view prefix, int limit) {
    return Documents(Run("SELECT id, json FROM documents WHERE collection = $1 AND label >= $2 AND label < $3 "
                         "ORDER BY label, id LIMIT $4",
                         collection, prefix, PastPrefix(prefix), RankLimit(limit)));
}

} // namespace brackwold
