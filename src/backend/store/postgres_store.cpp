#include "backend/store/postgres_store.h"

#include "backend/store/packed_values.h"
#include "backend/store/postgres_parts.h"
#include "backend/store/rank_counts.h"
#include "backend/store/schema_steps.h"
#include "base/log/log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <span>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

namespace brackwold {

using PostgresParts::Result;

namespace {

/// The statements of each kind of kept record, whose tables have the same columns.
struct KeptStatements {
    const char* Keep;
    const char* Read;
    const char* RemoveBefore;
    const char* RemoveOf;
};

constexpr KeptStatements AnalyticsEventStatements = {
    "INSERT INTO analytics_events(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM analytics_events WHERE environment = $1 AND at_ms >= $2 "
    "AND at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "DELETE FROM analytics_events WHERE received_ms < $1",
    "DELETE FROM analytics_events WHERE user_id = $1",
};

constexpr KeptStatements CrashReportStatements = {
    "INSERT INTO crash_reports(environment, user_id, id, name, at_ms, received_ms, json) "
    "VALUES($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(user_id, id) DO NOTHING",
    "SELECT user_id, id, name, at_ms, received_ms, json FROM crash_reports WHERE environment = $1 AND at_ms >= $2 "
    "AND at_ms < $3 AND ($4 = '' OR name = $4) ORDER BY at_ms, user_id, id",
    "DELETE FROM crash_reports WHERE received_ms < $1",
    "DELETE FROM crash_reports WHERE user_id = $1",
};

const KeptStatements& StatementsOf(KeptKind kind) {
    return kind == KeptKind::AnalyticsEvent ? AnalyticsEventStatements : CrashReportStatements;
}

/// The rows ranked above $2 (0 or more): at each level, the buckets after its own that share its bucket above. Each
/// level is a range of the key of its own; joined plainly, the planner cannot tell how few rows each range holds, and
/// reads the collection's every count.
constexpr const char* CountedAbove =
    "SELECT COALESCE(SUM(s.amount), 0) FROM generate_series(0, 15) v(level) CROSS JOIN LATERAL (SELECT SUM(c.amount) "
    "AS amount FROM rank_counts c WHERE c.collection = $1 AND c.level = v.level AND "
    "c.bucket > ($2::bigint >> (4 * v.level)) AND c.bucket < ((($2::bigint >> (4 * v.level)) >> 4) + 1) << 4) s";
constexpr const char* CountedAll =
    "SELECT COALESCE(SUM(amount), 0) FROM rank_counts WHERE collection = $1 AND level = -1";

constexpr const char* DocumentAlone = "SELECT json FROM documents WHERE collection = $1 AND id = $2";
constexpr const char* DocumentForUpdate = "SELECT json FROM documents WHERE collection = $1 AND id = $2 FOR UPDATE";
/// A value with its packed form, when it has one (PackedValues), whose `value` is then its head.
constexpr const char* NodeValue = "SELECT value, packed FROM nodes WHERE path = $1";
/// The head, and the packed form too when the head asked for is longer than the one kept.
constexpr const char* NodeValueHead = "SELECT substr(value, 1, $2), CASE WHEN packed IS NOT NULL AND "
                                      "char_length(value) < $2 THEN packed END FROM nodes WHERE path = $1";
/// The last of a collection by rank, from the top down.
constexpr const char* ByRank =
    "SELECT id, json FROM documents WHERE collection = $1 AND rank > $2 ORDER BY rank DESC, id DESC LIMIT $3";
/// The most reads of documents sent before their answers are read, so that what is waiting stays small.
constexpr std::size_t DocumentsARoundTrip = 64;

constexpr std::int64_t ChangesKept = 10000;
/// Room for the largest save with its statement, so that it is sent whole.
constexpr int SendBufferBytes = 2 * 1024 * 1024;
/// The feed is trimmed by each connection after this many transactions that added to it, not after every one.
constexpr int TrimEvery = 64;
/// Adds a change to the feed. The row keeps its transaction's id, by which a reader finds the changes of transactions
/// that took their numbers before it read and committed after (see Changes).
constexpr const char* AddChange = "INSERT INTO changes(what) VALUES($1)";
/// The changes past the cursor, and those of transactions that were still open at the last read, whatever their
/// numbers; with the oldest transaction still open now, below which every transaction has ended.
constexpr const char* ReadChanges =
    "SELECT c.seq, c.what, c.xid::text, h.xmin::text FROM (SELECT pg_snapshot_xmin(pg_current_snapshot()) AS xmin) h "
    "LEFT JOIN changes c ON c.seq > $1 OR c.xid >= $2::text::xid8 ORDER BY c.seq";

/// Errors after which the whole transaction may simply run again: a unique key taken meanwhile, a serialisation
/// failure, a deadlock.
bool IsRetryable(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && (std::string_view(state) == "23505" || std::string_view(state) == "40001" ||
                     std::string_view(state) == "40P01");
}

/// Errors of a database that is out of reach rather than of the statement: a connection that failed (08), a server
/// that shuts down, restarts or is not yet up (57).
bool IsOutage(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && (std::string_view(state).starts_with("08") || std::string_view(state).starts_with("57"));
}

class RetryableError : public StoreError {
public:
    using StoreError::StoreError;
};

/// Inside a catch block: whether what was thrown is an outage.
bool ThrownOutage() {
    try {
        throw;
    } catch (const StoreOutage&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// Inside a catch block: what was thrown, as an outage, for a connection that was found lost.
[[noreturn]] void ThrowAsOutage() {
    try {
        throw;
    } catch (const StoreOutage&) {
        throw;
    } catch (const std::exception& error) {
        throw StoreOutage(error.what());
    }
}

} // namespace

class PostgresStore::Connection final : public IStoreTransaction {
public:
    Connection(const std::string& connection, std::atomic<std::int64_t>& roundTrips)
        : _db(PQconnectdb(connection.c_str())), _roundTrips(roundTrips) {
        if (PQstatus(_db) != CONNECTION_OK)
            throw StoreOutage(fmt::format("The backend store cannot reach its database: {}", PQerrorMessage(_db)));
        PQsetNoticeProcessor(_db, [](void*, const char*) {}, nullptr);
        SetUpSession();
    }
    ~Connection() override { PQfinish(_db); }

    bool IsLost() const { return PQstatus(_db) != CONNECTION_OK; }

    /// Connects again, as after the database's restart: its statements prepared and its pipeline went with the old
    /// session. Throws while the database cannot be reached, and the next use tries again.
    void Reconnect() {
        PQreset(_db);
        _prepared.clear();
        _owed.clear();
        if (IsLost())
            throw StoreOutage(fmt::format("The backend store cannot reach its database: {}", PQerrorMessage(_db)));
        SetUpSession();
    }

    /// The store's count of lost connections when this one was last made: an older one may have lost its session
    /// with the others, unnoticed until its next statement fails.
    int Generation = 0;

    /// A command of no arguments. Inside a write transaction it joins the pipeline: BEGIN is sent with what follows
    /// it, and COMMIT or ROLLBACK waits for every result that is owed.
    void Execute(const char* sql) {
        if (!PQpipelineStatus(_db)) {
            Result result(PQexec(_db, sql));
            ++_roundTrips;
            Check(result.get(), PGRES_COMMAND_OK, "run a command");
            return;
        }
        if (!PQsendQueryParams(_db, sql, 0, nullptr, nullptr, nullptr, nullptr, 0))
            throw StoreError(fmt::format("The backend store failed to send a command: {}", PQerrorMessage(_db)));
        _owed.push_back(nullptr);
    }

    /// Rolls the transaction back, reading first whatever answers are still owed: a failure may have been thrown
    /// before the pipeline was read to its end.
    void Abandon() {
        if (PQpipelineStatus(_db) && !_owed.empty()) {
            try {
                (void)Collect();
            } catch (const StoreError&) { // NOLINT(bugprone-empty-catch): the failure was told where it was thrown
            }
        }
        if (PQpipelineStatus(_db))
            EndPipeline("ROLLBACK");
        else
            Execute("ROLLBACK");
    }

    /// Starts a write transaction, whose statements are sent without waiting for those results that nobody reads.
    void BeginPipeline() {
        if (!PQenterPipelineMode(_db))
            throw StoreError(fmt::format("The backend store failed to start a pipeline: {}", PQerrorMessage(_db)));
        Execute("BEGIN");
    }

    /// Ends the transaction with COMMIT or ROLLBACK (or what was sent already, for none), once the database has
    /// answered everything sent before it.
    void EndPipeline(const char* sql) {
        if (sql)
            Execute(sql);
        struct Leave {
            PGconn* Db;
            ~Leave() { PQexitPipelineMode(Db); }
        } leave{_db};
        (void)Collect();
    }

    void Check(const PGresult* result, ExecStatusType expected, std::string_view what) {
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == expected || (expected == PGRES_COMMAND_OK && status == PGRES_TUPLES_OK))
            return;
        const char* detail =
            result && *PQresultErrorMessage(result) ? PQresultErrorMessage(result) : PQerrorMessage(_db);
        const std::string message = fmt::format("The backend store failed to {}: {}", what, detail);
        if (IsRetryable(result))
            throw RetryableError(message);
        if (IsOutage(result) || IsLost())
            throw StoreOutage(message);
        throw StoreError(message);
    }

    /// Runs a statement, prepared once per connection from its constant text, with text arguments.
    template <typename... Args>
    Result Run(const char* sql, const Args&... args) {
        if (!PQpipelineStatus(_db)) {
            const std::string& name = Prepared(sql);
            const Arguments<sizeof...(Args)> arguments{args...};
            Result result(PQexecPrepared(_db, name.c_str(), static_cast<int>(sizeof...(Args)), arguments.Values.data(),
                                         arguments.Lengths.data(), arguments.Formats.data(), _resultFormat));
            ++_roundTrips;
            Check(result.get(), PGRES_COMMAND_OK, "run a statement");
            return result;
        }
        Send(sql, args...);
        return Collect();
    }

    /// Sends a statement whose result nobody reads. Inside a write transaction its answer is awaited with the next
    /// statement's, and a failure is thrown there; outside one it is run at once.
    template <typename... Args>
    void Defer(const char* sql, const Args&... args) {
        if (!PQpipelineStatus(_db)) {
            (void)Run(sql, args...);
            return;
        }
        Send(sql, args...);
    }

    /// An argument: a text goes as it is, in the binary form whose length is given (views need not end in a zero,
    /// and a cloud save is not copied); a number is written out as text.
    struct Param {
        explicit Param(std::string_view text) : View(text), IsBinary(1) {}
        explicit Param(const std::string& text) : View(text), IsBinary(1) {}
        explicit Param(const char* text) : View(text), IsBinary(1) {}
        explicit Param(std::int64_t number) : Owned(std::to_string(number)), View(Owned) {}
        explicit Param(int number) : Owned(std::to_string(number)), View(Owned) {}
        Param(const Param&) = delete;
        Param& operator=(const Param&) = delete;

        std::string Owned;
        std::string_view View;
        int IsBinary = 0;
    };

    template <std::size_t Count>
    struct Arguments {
        template <typename... Args>
        explicit Arguments(const Args&... args) : Params{Param(args)...} {
            for (std::size_t i = 0; i < Count; ++i) {
                Values[i] = Params[i].View.data();
                Lengths[i] = static_cast<int>(Params[i].View.size());
                Formats[i] = Params[i].IsBinary;
            }
        }
        std::array<Param, Count> Params;
        std::array<const char*, Count + 1> Values{};
        std::array<int, Count + 1> Lengths{};
        std::array<int, Count + 1> Formats{};
    };

    /// The name of the statement's prepared form on this connection, made the first time outside a pipeline.
    const std::string& Prepared(const char* sql) {
        auto [found, added] = _prepared.try_emplace(sql, fmt::format("s{}", _prepared.size()));
        if (added) {
            Result prepared(PQprepare(_db, found->second.c_str(), sql, 0, nullptr));
            if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
                _prepared.erase(found);
                Check(prepared.get(), PGRES_COMMAND_OK, "prepare a statement");
            }
        }
        return found->second;
    }

    /// Into the pipeline: a statement not yet prepared is prepared in it, its answer owed like the statement's.
    template <typename... Args>
    void Send(const char* sql, const Args&... args) {
        auto [found, added] = _prepared.try_emplace(sql, fmt::format("s{}", _prepared.size()));
        if (added) {
            if (!PQsendPrepare(_db, found->second.c_str(), sql, 0, nullptr)) {
                _prepared.erase(found);
                throw StoreError(fmt::format("The backend store failed to prepare: {}", PQerrorMessage(_db)));
            }
            _owed.push_back(sql);
        }
        const Arguments<sizeof...(Args)> arguments{args...};
        if (!PQsendQueryPrepared(_db, found->second.c_str(), static_cast<int>(sizeof...(Args)), arguments.Values.data(),
                                 arguments.Lengths.data(), arguments.Formats.data(), _resultFormat))
            throw StoreError(fmt::format("The backend store failed to send a statement: {}", PQerrorMessage(_db)));
        _owed.push_back(nullptr);
    }

    /// Sends what the pipeline holds and reads every answer owed; returns the last one. The first failure is thrown
    /// once all have been read, and a preparation that failed (or was skipped after a failure) is forgotten.
    Result Collect() {
        Sync();
        return Read(std::exchange(_owed, {}));
    }

    /// As Collect, giving the answer of each statement sent, in order.
    std::vector<Result> CollectEach() {
        Sync();
        std::vector<Result> each;
        (void)Read(std::exchange(_owed, {}), &each);
        return each;
    }

    /// Ends a part of the pipeline; its answers are read apart from those of what follows.
    void Sync() {
        if (!PQpipelineSync(_db))
            throw StoreError(fmt::format("The backend store failed to send: {}", PQerrorMessage(_db)));
    }

    /// Reads the answers owed for one part of the pipeline, up to its sync, as Collect does.
    Result Read(const std::vector<const char*>& owed, std::vector<Result>* each = nullptr) {
        ++_roundTrips;
        Result last;
        Result failed;
        for (const char* prepared : owed) {
            Result result(PQgetResult(_db));
            while (PGresult* rest = PQgetResult(_db)) // each statement's answer ends in a null
                PQclear(rest);
            const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
            const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
            if (!ok && prepared)
                _prepared.erase(prepared);
            if (!ok && !failed)
                failed = std::move(result);
            else if (each && !prepared)
                each->push_back(std::move(result));
            else
                last = std::move(result);
        }
        Result sync(PQgetResult(_db));
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC)
            throw StoreOutage(fmt::format("The backend store lost its pipeline: {}", PQerrorMessage(_db)));
        if (failed)
            Check(failed.get(), PGRES_COMMAND_OK, "run a statement");
        return last;
    }

    /// Sends what `send` sends as one part of the pipeline, and gives the answer of each statement, in order. A read
    /// goes into a pipeline of its own for the while; a write is in one already.
    template <typename Sending>
    std::vector<Result> Together(const Sending& send) {
        const bool alone = !PQpipelineStatus(_db);
        if (alone && !PQenterPipelineMode(_db))
            throw StoreError(fmt::format("The backend store failed to start a pipeline: {}", PQerrorMessage(_db)));
        struct Leave {
            PGconn* Db;
            bool Alone;
            ~Leave() {
                if (Alone)
                    PQexitPipelineMode(Db);
            }
        } leave{_db, alone};
        // A write's first part holds its BEGIN too, whose answer is none of these.
        const auto before = std::ranges::count(_owed, nullptr);
        send();
        std::vector<Result> each = CollectEach();
        each.erase(each.begin(), each.begin() + before);
        return each;
    }

    static std::int64_t RankAbove(std::optional<std::int64_t> above) {
        return above.value_or(std::numeric_limits<std::int64_t>::min());
    }
    static std::int64_t RankLimit(int limit) {
        return limit > 0 ? std::int64_t{limit} : std::numeric_limits<std::int64_t>::max();
    }

    static std::string Text(const Result& result, int row, int column) {
        return {PQgetvalue(result.get(), row, column),
                static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
    }
    static std::int64_t Number(const Result& result, int row, int column) {
        return std::stoll(Text(result, row, column));
    }
    static std::optional<std::string> OneText(const Result& result) {
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return Text(result, 0, 0);
    }
    static std::vector<StoredDocument> Documents(const Result& result) {
        std::vector<StoredDocument> documents;
        const int rows = PQntuples(result.get());
        documents.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            documents.push_back({Text(result, row, 0), Text(result, row, 1)});
        return documents;
    }

    /// The value of a row of NodeValue or NodeValueHead, from its packed form when that came.
    std::optional<std::string> Value(const Result& result, int row = 0) {
        if (PQntuples(result.get()) <= row)
            return std::nullopt;
        if (PQgetisnull(result.get(), row, 1))
            return Text(result, row, 0);
        return _packed.Unpack(
            {PQgetvalue(result.get(), row, 1), static_cast<std::size_t>(PQgetlength(result.get(), row, 1))});
    }

    std::optional<std::string> Node(std::string_view path) override {
        const BinaryResults binary(*this);
        return Value(Run(NodeValue, path));
    }

    std::optional<std::string> NodeHead(std::string_view path, int characters) override {
        // A long value's head is kept apart in plain text; a longer head than that is the whole value.
        const BinaryResults binary(*this);
        return Value(Run(NodeValueHead, path, characters));
    }

    NodeAndHeadAbove NodeWithHead(std::string_view path, std::string_view headPath, int characters) override {
        const BinaryResults binary(*this);
        const std::vector<Result> results = Together([&] {
            Send(NodeValue, path);
            Send(NodeValueHead, headPath, characters);
        });
        return {.Node = Value(results.at(0)), .Head = Value(results.at(1))};
    }

    void SetNode(std::string_view path, std::string_view json) override {
        RequireWrites();
        if (json.size() < PackedValues::PackFrom) {
            Defer("INSERT INTO nodes(path, value) VALUES($1, $2) "
                  "ON CONFLICT(path) DO UPDATE SET value = excluded.value, packed = NULL",
                  path, json);
            return;
        }
        Defer("INSERT INTO nodes(path, value, packed) VALUES($1, $2, $3) "
              "ON CONFLICT(path) DO UPDATE SET value = excluded.value, packed = excluded.packed",
              path, PackedValues::Head(json, PackedValues::HeadCharacters), _packed.Pack(json));
    }

    void RemoveTree(std::string_view path) override {
        RequireWrites();
        // '0' follows '/' in the byte order of the "C" collation, so the range holds exactly the paths below.
        Defer("DELETE FROM nodes WHERE path = $1 OR (path > $2 AND path < $3)", path, std::string(path) + "/",
              std::string(path) + "0");
    }

    void Hold(std::string_view name) override {
        RequireWrites();
        // Names that share a hash share their lock too, which only makes their writers wait for each other.
        (void)Run("SELECT pg_advisory_xact_lock(hashtextextended($1, 0))", name);
    }

    std::vector<std::pair<std::string, std::string>> NodesBelow(std::string_view path) override {
        const BinaryResults binary(*this);
        const Result result = Run("SELECT value, packed, path FROM nodes WHERE path > $1 AND path < $2 ORDER BY path",
                                  std::string(path) + "/", std::string(path) + "0");
        std::vector<std::pair<std::string, std::string>> nodes;
        const int rows = PQntuples(result.get());
        nodes.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            nodes.emplace_back(Text(result, row, 2), *Value(result, row));
        return nodes;
    }

    std::optional<std::string> Document(std::string_view collection, std::string_view id) override {
        // In a write the row is held until the end, so that a read, change and write of one document by two nodes
        // at once comes one after the other, and neither loses the other's change.
        return OneText(Writes ? Run(DocumentForUpdate, collection, id) : Run(DocumentAlone, collection, id));
    }

    std::vector<std::optional<std::string>> Documents(std::span<const DocumentKey> keys) override {
        std::vector<std::optional<std::string>> documents;
        documents.reserve(keys.size());
        for (std::size_t first = 0; first < keys.size(); first += DocumentsARoundTrip) {
            const std::size_t end = std::min(keys.size(), first + DocumentsARoundTrip);
            for (const Result& result : Together([&] {
                     for (std::size_t i = first; i < end; ++i)
                         Send(Writes && keys[i].Held ? DocumentForUpdate : DocumentAlone, keys[i].Collection,
                              keys[i].Id);
                 }))
                documents.push_back(OneText(result));
        }
        return documents;
    }

    void PutDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override {
        RequireWrites();
        Defer("INSERT INTO documents(collection, id, json, rank, label) VALUES($1, $2, $3, $4, $5) "
              "ON CONFLICT(collection, id) DO UPDATE SET json = excluded.json, rank = excluded.rank, "
              "label = excluded.label",
              collection, id, json, rank, label);
    }

    void AddDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override {
        RequireWrites();
        Defer("INSERT INTO documents(collection, id, json, rank, label) VALUES($1, $2, $3, $4, $5) "
              "ON CONFLICT(collection, id) DO NOTHING",
              collection, id, json, rank, label);
    }

    void RemoveDocument(std::string_view collection, std::string_view id) override {
        RequireWrites();
        Defer("DELETE FROM documents WHERE collection = $1 AND id = $2", collection, id);
    }

    std::vector<StoredDocument> DocumentsByRank(std::string_view collection, std::optional<std::int64_t> above,
                                                int limit) override {
        std::vector<StoredDocument> documents = Documents(Run(ByRank, collection, RankAbove(above), RankLimit(limit)));
        std::ranges::reverse(documents);
        return documents;
    }

    RankedDocuments DocumentsByRankWith(std::string_view collection, std::optional<std::int64_t> above, int limit,
                                        std::string_view id) override {
        const std::vector<Result> results = Together([&] {
            Send(ByRank, collection, RankAbove(above), RankLimit(limit));
            Send(Writes ? DocumentForUpdate : DocumentAlone, collection, id);
        });
        RankedDocuments ranked{.Ranked = Documents(results.at(0)), .Document = OneText(results.at(1))};
        std::ranges::reverse(ranked.Ranked);
        return ranked;
    }

    std::int64_t CountByRank(std::string_view collection, std::optional<std::int64_t> above) override {
        if (RankCounts::IsCounted(collection) && !above)
            return Number(Run(CountedAll, collection), 0, 0);
        if (RankCounts::IsCounted(collection) && *above >= 0)
            return Number(Run(CountedAbove, collection, *above), 0, 0);
        const Result result = Run("SELECT COUNT(*) FROM documents WHERE collection = $1 AND rank > $2", collection,
                                  above.value_or(std::numeric_limits<std::int64_t>::min()));
        return Number(result, 0, 0);
    }

    std::vector<StoredDocument> DocumentsByLabel(std::string_view collection, std::string_view prefix,
                                                 int limit) override {
        return Documents(Run("SELECT id, json FROM documents WHERE collection = $1 AND label >= $2 AND label < $3 "
                             "ORDER BY label, id LIMIT $4",
                             collection, prefix, PastPrefix(prefix),
                             limit > 0 ? std::int64_t{limit} : std::numeric_limits<std::int64_t>::max()));
    }

    void CreateAccount(const StoredAccount& account) override {
        RequireWrites();
        Defer("INSERT INTO accounts(user_id, display_name, created_ms) VALUES($1, $2, $3)", account.UserId,
              account.DisplayName, account.CreatedMs);
    }

    std::optional<StoredAccount> Account(std::string_view userId) override {
        const Result result = Run("SELECT display_name, created_ms FROM accounts WHERE user_id = $1", userId);
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return StoredAccount{std::string(userId), Text(result, 0, 0), Number(result, 0, 1)};
    }

    void RemoveAccount(std::string_view userId) override {
        RequireWrites();
        Defer("DELETE FROM tokens WHERE user_id = $1", userId);
        Defer("DELETE FROM credentials WHERE user_id = $1", userId);
        Defer("DELETE FROM accounts WHERE user_id = $1", userId);
    }

    void AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) override {
        RequireWrites();
        Defer("INSERT INTO credentials(hash, provider, user_id) VALUES($1, $2, $3)", hash, provider, userId);
    }

    std::optional<StoredCredential> Credential(std::string_view hash) override {
        const Result result = Run("SELECT provider, user_id FROM credentials WHERE hash = $1", hash);
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return StoredCredential{Text(result, 0, 0), Text(result, 0, 1)};
    }

    std::vector<std::string> Providers(std::string_view userId) override {
        const Result result =
            Run("SELECT DISTINCT provider FROM credentials WHERE user_id = $1 ORDER BY provider", userId);
        std::vector<std::string> providers;
        const int rows = PQntuples(result.get());
        providers.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            providers.push_back(Text(result, row, 0));
        return providers;
    }

    void RemoveCredentials(std::string_view userId, std::string_view provider) override {
        RequireWrites();
        Defer("DELETE FROM credentials WHERE user_id = $1 AND provider = $2", userId, provider);
    }

    void AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) override {
        RequireWrites();
        Defer("INSERT INTO tokens(hash, user_id, created_ms) VALUES($1, $2, $3)", hash, userId, createdMs);
    }

    std::optional<std::string> TokenOwner(std::string_view hash) override {
        return OneText(Run("SELECT user_id FROM tokens WHERE hash = $1", hash));
    }

    void RemoveToken(std::string_view hash) override {
        RequireWrites();
        Defer("DELETE FROM tokens WHERE hash = $1", hash);
    }

    int RemoveTokensBeyond(std::string_view userId, int kept) override {
        RequireWrites();
        const Result result = Run("DELETE FROM tokens WHERE user_id = $1 AND hash NOT IN "
                                  "(SELECT hash FROM tokens WHERE user_id = $1 ORDER BY seq DESC LIMIT $2)",
                                  userId, std::int64_t{kept});
        return std::atoi(PQcmdTuples(result.get()));
    }

    std::optional<std::int64_t> JobRun(std::string_view job) override {
        // The row is locked until the transaction ends, so that one node at a time takes the job.
        const Result result = Writes ? Run("SELECT last_run_ms FROM jobs WHERE name = $1 FOR UPDATE", job)
                                     : Run("SELECT last_run_ms FROM jobs WHERE name = $1", job);
        if (PQntuples(result.get()) == 0)
            return std::nullopt;
        return Number(result, 0, 0);
    }

    void SetJobRun(std::string_view job, std::int64_t ms) override {
        RequireWrites();
        Defer("INSERT INTO jobs(name, last_run_ms) VALUES($1, $2) "
              "ON CONFLICT(name) DO UPDATE SET last_run_ms = excluded.last_run_ms",
              job, ms);
    }

    void Keep(KeptKind kind, const KeptRecord& record) override {
        RequireWrites();
        Defer(StatementsOf(kind).Keep, record.Environment, record.UserId, record.Id, record.Name, record.AtMs,
              record.ReceivedMs, record.Json);
    }

    std::vector<KeptRecord> Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs, std::int64_t untilMs,
                                 std::string_view name) override {
        const Result result = Run(StatementsOf(kind).Read, environment, fromMs, untilMs, name);
        std::vector<KeptRecord> records;
        const int rows = PQntuples(result.get());
        records.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            records.push_back({.Environment = std::string(environment),
                               .UserId = Text(result, row, 0),
                               .Id = Text(result, row, 1),
                               .Name = Text(result, row, 2),
                               .AtMs = Number(result, row, 3),
                               .ReceivedMs = Number(result, row, 4),
                               .Json = Text(result, row, 5)});
        return records;
    }

    std::int64_t RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) override {
        RequireWrites();
        const Result result = Run(StatementsOf(kind).RemoveBefore, receivedMs);
        return std::atoll(PQcmdTuples(result.get()));
    }

    void RemoveKeptOf(std::string_view userId) override {
        RequireWrites();
        for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport})
            Defer(StatementsOf(kind).RemoveOf, userId);
    }

    void Changed(std::string_view what) override {
        RequireWrites();
        Defer(AddChange, what);
        _changed = true;
    }

    /// Whether the transaction under way added to the feed.
    bool HasChanges() const { return _changed; }
    /// Forgets the changes of a transaction that ended.
    void ForgetChanges() { _changed = false; }

    void Commit() { EndPipeline("COMMIT"); }

    /// Whether the transaction under way may write.
    bool Writes = false;

    /// Takes the database through the schema's steps that it has not had, in one transaction. Nodes that start at
    /// once take the lock in turn: the first migrates, and the others find the steps done when it commits. A database
    /// made before the schema had a version holds the tables of step 1 and no version table.
    void Migrate() {
        Execute("BEGIN");
        try {
            Execute("SELECT pg_advisory_xact_lock(7245000)");
            Execute("CREATE TABLE IF NOT EXISTS schema_version(single BOOLEAN PRIMARY KEY DEFAULT TRUE CHECK(single), "
                    "version INTEGER NOT NULL)");
            const Result stored = Run("SELECT (SELECT version FROM schema_version), to_regclass('nodes') IS NOT NULL");
            const int version = PQgetisnull(stored.get(), 0, 0) != 0 ? (Text(stored, 0, 1) == "t" ? 1 : 0)
                                                                     : static_cast<int>(Number(stored, 0, 0));
            const std::span<const SchemaStep> steps = StepsAfter(PostgresSchemaSteps(), version);
            for (const SchemaStep& step : steps)
                Execute(std::string(step.Statements).c_str());
            if (!steps.empty() || PQgetisnull(stored.get(), 0, 0) != 0)
                (void)Run("INSERT INTO schema_version(version) VALUES($1) "
                          "ON CONFLICT(single) DO UPDATE SET version = excluded.version",
                          static_cast<int>(PostgresSchemaSteps().size()));
            Execute("COMMIT");
        } catch (...) {
            Result rollback(PQexec(_db, "ROLLBACK"));
            throw;
        }
    }

    /// Trims the feed now and then, once it has grown past what is kept.
    void TrimChanges() {
        if (++_changingTransactions % TrimEvery == 0)
            Defer("DELETE FROM changes WHERE seq <= (SELECT MAX(seq) FROM changes) - $1", ChangesKept);
    }

    std::int64_t LatestChange(FeedReader& reader) {
        const Result result = Run("SELECT COALESCE(MAX(seq), 0), pg_snapshot_xmin(pg_current_snapshot())::text "
                                  "FROM changes");
        reader = {.Horizon = std::stoull(Text(result, 0, 1))};
        return Number(result, 0, 0);
    }

    /// Numbers are taken when a change is added but become visible at the commit, so a transaction may show a change
    /// below the cursor after the reader has passed it. Every transaction that was open at the last read has an id at
    /// or above that read's horizon; its changes are read again until the horizon passes it, and told once.
    std::vector<std::string> Changes(std::int64_t& cursor, FeedReader& reader) {
        const Result result = Run(ReadChanges, cursor, std::to_string(reader.Horizon));
        std::vector<std::string> changes;
        const int rows = PQntuples(result.get());
        for (int row = 0; row < rows; ++row) {
            if (row == 0)
                reader.Horizon = std::stoull(Text(result, 0, 3));
            if (PQgetisnull(result.get(), row, 0))
                continue;
            const std::int64_t seq = Number(result, row, 0);
            const std::uint64_t xid = std::stoull(Text(result, row, 2));
            cursor = std::max(cursor, seq);
            if (reader.Told.emplace(seq, xid).second)
                changes.push_back(Text(result, row, 1));
        }
        // What ended before the horizon is not read again.
        std::erase_if(reader.Told, [&](const auto& told) { return told.second < reader.Horizon; });
        return changes;
    }

private:
    /// A read runs its statements without a transaction of their own; this keeps it from writing all the same.
    void RequireWrites() const {
        if (!Writes)
            throw StoreError("The backend store was asked to write while reading");
    }

    /// Past every text that starts with the prefix, in the "C" order: the greatest code point.
    static std::string PastPrefix(std::string_view prefix) { return std::string(prefix) + "\xF4\x8F\xBF\xBF"; }

    /// A cloud save goes to the database in one send rather than in a dozen that each wait for the database to make
    /// room. The system may grant less; the socket works either way.
    /// A new session: its socket and its settings.
    void SetUpSession() {
        const int sendBuffer = SendBufferBytes;
        (void)::setsockopt(PQsocket(_db), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        // Every statement here reads or writes a few rows by their keys. Compiling one costs tens of milliseconds,
        // which the planner spends once a plan's estimate passes its threshold: a board's count, planned while its
        // table of levels had no statistics, took 14 ms rather than 0.3.
        const Result result(PQexec(_db, "SET jit = off"));
        if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            throw StoreOutage(fmt::format("The backend store cannot set up its session: {}", PQerrorMessage(_db)));
    }

    /// Asks for the results of the statements run while it lives in binary form: a packed value's bytes as they
    /// are, rather than written out in hexadecimal. Texts read the same either way; numbers would not.
    class BinaryResults {
    public:
        explicit BinaryResults(Connection& connection) : _connection(connection) { _connection._resultFormat = 1; }
        ~BinaryResults() { _connection._resultFormat = 0; }
        BinaryResults(const BinaryResults&) = delete;
        BinaryResults& operator=(const BinaryResults&) = delete;

    private:
        Connection& _connection;
    };

    PGconn* _db;
    int _resultFormat = 0;
    PackedValues _packed;
    std::atomic<std::int64_t>& _roundTrips;
    std::map<const char*, std::string> _prepared;
    /// The answers that the pipeline owes, in order: for a preparation its statement, else null.
    std::vector<const char*> _owed;
    bool _changed = false;
    std::int64_t _changingTransactions = 0;
};

PostgresStore::PostgresStore(const std::string& connection, int connections) : _connectionString(connection) {
    for (int i = 0; i < std::max(connections, 1); ++i) {
        _connections.push_back(std::make_unique<Connection>(connection, _roundTrips));
        _free.push_back(_connections.back().get());
    }
    _connections.front()->Migrate();
    _announcer = std::make_unique<Announcer>(connection);
}

PostgresStore::~PostgresStore() = default;

PostgresStore::Connection& PostgresStore::Take() {
    std::unique_lock lock(_mutex);
    _freed.wait(lock, [this] { return !_free.empty(); });
    Connection* connection = _free.back();
    _free.pop_back();
    return *connection;
}

void PostgresStore::Give(Connection& connection) {
    {
        const std::lock_guard lock(_mutex);
        _free.push_back(&connection);
    }
    _freed.notify_one();
}

void PostgresStore::Run(const Work& work, bool writes) {
    try {
        RunOnConnection(work, writes);
    } catch (const StoreOutage& error) {
        if (!_unreachable.exchange(true)) {
            ++_outages;
            _outageBegan.store(std::chrono::steady_clock::now().time_since_epoch().count());
            // libpq's messages run over several lines.
            std::string what = error.what();
            std::ranges::replace_if(what, [](char c) { return c == '\n' || c == '\t'; }, ' ');
            LogWarning("The backend store lost its database, and answers Unavailable until it is back: {}", what);
        }
        throw;
    }
    if (_unreachable.load(std::memory_order_relaxed) && _unreachable.exchange(false)) {
        const auto began = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(_outageBegan));
        LogWarning("The backend store reaches its database again, after {:.1f} s",
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
}

StoreStatistics PostgresStore::Statistics() const {
    return {.RoundTrips = _roundTrips.load(), .Outages = _outages.load(), .Reachable = !_unreachable.load()};
}

void PostgresStore::RunOnConnection(const Work& work, bool writes) {
    Connection& connection = Take();
    struct Returned {
        PostgresStore& Store;
        Connection& Taken;
        ~Returned() { Store.Give(Taken); }
    } returned{*this, connection};
    // A database that went away and came back (a restart, a failover) ended every session: a connection that lost its
    // own, or is older than one that did, connects again before it is used.
    if (connection.IsLost() || connection.Generation != _lostConnections.load()) {
        connection.Generation = _lostConnections.load();
        connection.Reconnect();
    }
    // A connection that met an outage but has not seen its socket close yet connects again at its next use too.
    const auto noteIfLost = [&] {
        if (connection.IsLost())
            connection.Generation = ++_lostConnections;
        else if (ThrownOutage())
            connection.Generation = -1;
        return connection.IsLost();
    };
    connection.Writes = writes;
    if (!writes) {
        // Each statement of a transaction at the default isolation sees what was committed when it began, just as a
        // statement of its own does; a read therefore needs no transaction, and saves the round trips of one. A
        // read that lost its connection goes again on a new one.
        for (int attempt = 1;; ++attempt) {
            try {
                work(connection);
                return;
            } catch (const RetryableError&) {
                if (attempt == 3)
                    throw;
            } catch (const StoreError&) {
                if (!noteIfLost())
                    throw;
                if (attempt == 3)
                    ThrowAsOutage();
                connection.Reconnect();
            }
        }
    }
    for (int attempt = 1;; ++attempt) {
        try {
            connection.BeginPipeline();
            work(connection);
            const bool changed = connection.HasChanges();
            if (changed)
                connection.TrimChanges();
            connection.Commit();
            connection.ForgetChanges();
            if (changed) {
                _announcer->Announce();
                if (_ownChange)
                    _ownChange();
            }
            return;
        } catch (const RetryableError&) {
            connection.ForgetChanges();
            connection.Abandon();
            if (attempt == 3)
                throw;
        } catch (...) {
            connection.ForgetChanges();
            // A write whose connection was lost is not sent again: its commit may have reached the database. The
            // caller hears of the outage, and the next write goes on a new connection.
            if (noteIfLost())
                ThrowAsOutage();
            try {
                connection.Abandon();
            } catch (const StoreError&) { // NOLINT(bugprone-empty-catch): the failure that led here is the one told
            }
            throw;
        }
    }
}

void PostgresStore::Read(const Work& work) {
    Run(work, false);
}

void PostgresStore::Write(const Work& work) {
    Run(work, true);
}

std::int64_t PostgresStore::LatestChange() {
    std::int64_t latest = 0;
    const std::scoped_lock lock(_feedMutex);
    Run([&](IStoreTransaction& transaction) { latest = static_cast<Connection&>(transaction).LatestChange(_feed); },
        false);
    return latest;
}

std::vector<std::string> PostgresStore::Changes(std::int64_t& cursor) {
    std::vector<std::string> changes;
    const std::scoped_lock lock(_feedMutex);
    Run([&](IStoreTransaction& transaction) { changes = static_cast<Connection&>(transaction).Changes(cursor, _feed); },
        false);
    return changes;
}

} // namespace brackwold
