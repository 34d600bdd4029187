// Documents: kept by collection and id, read by key, by rank and by label.

#include "backend/store/rank_counts.h"
#include "backend/store/sqlite_connection.h"

#include <algorithm>
#include <limits>

namespace brackwold {

namespace {

/// Beyond every UTF-8 text that starts with the same bytes, for ranges over a prefix.
std::string PastPrefix(std::string_view prefix) {
    // These four bytes are U+10FFFF, the last code point. For the prefix "an" the range takes in
    // "anna" and stops before "ao".
    return std::string(prefix) + "\xF4\x8F\xBF\xBF";
}

} // namespace

std::optional<std::string> SqliteStore::Connection::Document(std::string_view collection, std::string_view id) {
    return OneText(Prepare("SELECT json FROM documents WHERE collection = ? AND id = ?").Bind(collection).Bind(id));
}

// Gives one entry for each key in the order of the keys, nullopt where there is no document, so
// callers can match the two by index.
std::vector<std::optional<std::string>> SqliteStore::Connection::Documents(std::span<const DocumentKey> keys) {
    std::vector<std::optional<std::string>> documents;
    documents.reserve(keys.size());
    for (const DocumentKey& key : keys)
        documents.push_back(Document(key.Collection, key.Id));
    return documents;
}

// A document already under the key stays as it was, and the caller is not told that nothing was
// written.
void SqliteStore::Connection::AddDocument(std::string_view collection, std::string_view id, std::string_view json,
                                          std::int64_t rank, std::string_view label) {
    Prepare("INSERT INTO documents(collection, id, json, rank, label) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(collection, id) DO NOTHING")
        .Bind(collection)
        .Bind(id)
        .Bind(json)
        .Bind(rank)
        .Bind(label)
        .Step();
}

// Replaces text, rank and label together, so a caller that changes only the text must still pass
// the rank and label to keep.
void SqliteStore::Connection::PutDocument(std::string_view collection, std::string_view id, std::string_view json,
                                          std::int64_t rank, std::string_view label) {
    Prepare("INSERT INTO documents(collection, id, json, rank, label) VALUES(?, ?, ?, ?, ?) "
            "ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, rank = excluded.rank, "
            "label = excluded.label")
        .Bind(collection)
        .Bind(id)
        .Bind(json)
        .Bind(rank)
        .Bind(label)
        .Step();
}

void SqliteStore::Connection::RemoveDocument(std::string_view collection, std::string_view id) {
    Prepare("DELETE FROM documents WHERE collection = ? AND id = ?").Bind(collection).Bind(id).Step();
}

// Gives the highest ranks above `above`, in ascending order. With ranks 10, 20, 30 and 40, `above`
// 10 and `limit` 2, the query yields 40 and 30, and the caller gets 30 and 40. Sorting upwards in
// the query would make the limit keep 20 and 30 instead.
std::vector<StoredDocument> SqliteStore::Connection::DocumentsByRank(std::string_view collection,
                                                                     std::optional<std::int64_t> above, int limit) {
    Statement statement = Prepare("SELECT id, json FROM documents WHERE collection = ? AND rank > ? "
                                  "ORDER BY rank DESC, id DESC LIMIT ?");
    // SQLite takes a negative LIMIT as none, so a `limit` of 0 or less gives every row.
    statement.Bind(collection)
        .Bind(above.value_or(std::numeric_limits<std::int64_t>::min()))
        .Bind(std::int64_t{limit > 0 ? limit : -1});
    std::vector<StoredDocument> documents = StoredDocuments(statement);
    std::ranges::reverse(documents);
    return documents;
}

// The document of `id` is looked up on its own, so it comes back even when its rank is outside the
// range or the limit.
RankedDocuments SqliteStore::Connection::DocumentsByRankWith(std::string_view collection,
                                                             std::optional<std::int64_t> above, int limit,
                                                             std::string_view id) {
    return {.Ranked = DocumentsByRank(collection, above, limit), .Document = Document(collection, id)};
}

// Chooses among three ways: the whole count of a counted collection, its buckets above a rank, or
// a count over the documents themselves. The last also serves a counted collection when `above` is
// negative, since the buckets hold ranks below 0 as 0 and cannot tell them apart.
std::int64_t SqliteStore::Connection::CountByRank(std::string_view collection, std::optional<std::int64_t> above) {
    if (RankCounts::IsCounted(collection) && !above) {
        Statement all = Prepare("SELECT COALESCE(SUM(amount), 0) FROM rank_counts WHERE collection = ? AND "
                                "level = -1");
        all.Bind(collection).Step();
        return all.Number(0);
    }
    // `above` has a value here, as a counted collection without one has returned already.
    if (RankCounts::IsCounted(collection) && *above >= 0) {
        // At each level, the buckets after the rank's own that share its bucket of the level above; the levels
        // first, as the planner would otherwise read every bucket of the collection.
        Statement counted = Prepare("SELECT COALESCE(SUM(c.amount), 0) FROM rank_levels v CROSS JOIN rank_counts c "
                                    "ON c.collection = ?1 AND "
                                    "c.level = v.level AND c.bucket > (?2 >> (4 * v.level)) AND "
                                    "c.bucket < (((?2 >> (4 * v.level)) >> 4) + 1) << 4 WHERE v.level >= 0");
        // For a rank of 100, level 0 adds buckets 101 to 111, level 1 buckets 7 to 15 (ranks 112
        // to 255) and level 2 buckets 1 to 15 (256 to 4095). The ranges meet without overlapping,
        // so no row is counted twice. Step's result can be ignored: a sum without GROUP BY gives
        // one row even when nothing matches.
        counted.Bind(collection).Bind(*above).Step();
        return counted.Number(0);
    }
    Statement statement = Prepare("SELECT COUNT(*) FROM documents WHERE collection = ? AND rank > ?");
    statement.Bind(collection).Bind(above.value_or(std::numeric_limits<std::int64_t>::min()));
    statement.Step();
    return statement.Number(0);
}

std::vector<StoredDocument> SqliteStore::Connection::DocumentsByLabel(std::string_view collection,
                                                                      std::string_view prefix, int limit) {
    Statement statement = Prepare("SELECT id, json FROM documents WHERE collection = ? AND label >= ? AND label < ? "
                                  "ORDER BY label, id LIMIT ?");
    // The string from PastPrefix is gone before the query runs; Bind has SQLite copy it
    // (SQLITE_TRANSIENT), so the range still holds.
    statement.Bind(collection).Bind(prefix).Bind(PastPrefix(prefix)).Bind(std::int64_t{limit > 0 ? limit : -1});
    return StoredDocuments(statement);
}

} // namespace brackwold
