#pragma once

// One session of PostgresStore with its database, and the transaction that runs on it. Its files go by family: the
// session and its pipeline (postgres_connection.cpp), the values of the nodes, documents, accounts, jobs and kept
// records, the change feed, and the schema's migration.

#include "backend/store/packed_values.h"
#include "backend/store/postgres_parts.h"
#include "backend/store/postgres_store.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <libpq-fe.h>

namespace brackwold {

namespace PostgresParts {

/// A failure after which the whole transaction may simply run again.
class RetryableError : public StoreError {
public:
    using StoreError::StoreError;
};

/// The database server has run out of room for now: its disk is full, its memory or its connections are. Its
/// connection holds, and reads may still be answered while writes are refused.
class OutOfRoom : public StoreOutage {
public:
    using StoreOutage::StoreOutage;
};

} // namespace PostgresParts

class PostgresStore::Connection final : public IStoreTransaction {
    using Result = PostgresParts::Result;

public:
    /// Connects within `answerWithin`, the time that the store gives each call.
    Connection(const std::string& connection, std::atomic<std::int64_t>& roundTrips,
               std::chrono::milliseconds answerWithin);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsLost() const { return _dropped || PQstatus(_db) != CONNECTION_OK; }
    /// Whether the session holds, once what the database sent it unasked (the goodbye of a session that it ended) is
    /// read: no round trip.
    bool Holds();

    /// Connects again, as after the database's restart: its statements prepared and its pipeline went with the old
    /// session. Throws while the database cannot be reached, and the next use tries again.
    void Reconnect();
    /// Connects again for a session that may have ended with others, unseen: the new session replaces the old once it
    /// is made. While the database has no room for it, a session that still holds is kept and serves on; one that
    /// ended throws as Reconnect does.
    void Renew();

    /// The store's count of lost connections when this one was last made: an older one may have lost its session
    /// with the others, unnoticed until its next statement fails.
    int Generation = 0;
    /// Whether the transaction under way may write.
    bool Writes = false;
    /// By when the database must have answered what the connection asks it, set by the store for each call; none
    /// while the schema migrates, which may take long. Past it the connection is dropped, to connect again at its next
    /// use, and what waited throws Unanswered.
    std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::time_point::max();

    /// Starts a write transaction, whose statements are sent without waiting for those results that nobody reads.
    void BeginPipeline();
    void Commit() { EndPipeline("COMMIT"); }
    /// Rolls the transaction back, reading first whatever answers are still owed: a failure may have been thrown
    /// before the pipeline was read to its end.
    void Abandon();

    /// Takes the database through the schema's steps that it has not had, in one transaction.
    void Migrate();
    /// The schema's step that the database stands at, 0 for none, read without making anything.
    int StoredVersion() { return StoredSchema().Version; }
    /// A round trip that reads nothing: whether the database answers.
    void Ping() { (void)Run("SELECT 1"); }

    // The nodes' values (postgres_nodes.cpp).
    std::optional<std::string> Node(std::string_view path) override;
    std::optional<std::string> NodeHead(std::string_view path, int characters) override;
    NodeAndHeadAbove NodeWithHead(std::string_view path, std::string_view headPath, int characters) override;
    void SetNode(std::string_view path, std::string_view json) override;
    void RemoveTree(std::string_view path) override;
    void Hold(std::string_view name) override;
    std::vector<std::pair<std::string, std::string>> NodesBelow(std::string_view path) override;

    // Documents (postgres_documents.cpp).
    std::optional<std::string> Document(std::string_view collection, std::string_view id) override;
    std::vector<std::optional<std::string>> Documents(std::span<const DocumentKey> keys) override;
    void PutDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override;
    void AddDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                     std::string_view label) override;
    void RemoveDocument(std::string_view collection, std::string_view id) override;
    std::vector<StoredDocument> DocumentsByRank(std::string_view collection, std::optional<std::int64_t> above,
                                                int limit) override;
    RankedDocuments DocumentsByRankWith(std::string_view collection, std::optional<std::int64_t> above, int limit,
                                        std::string_view id) override;
    std::int64_t CountByRank(std::string_view collection, std::optional<std::int64_t> above) override;
    std::vector<StoredDocument> DocumentsByLabel(std::string_view collection, std::string_view prefix,
                                                 int limit) override;

    // Accounts, credentials and tokens (postgres_accounts.cpp).
    void CreateAccount(const StoredAccount& account) override;
    std::optional<StoredAccount> Account(std::string_view userId) override;
    void RemoveAccount(std::string_view userId) override;
    void AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) override;
    std::optional<StoredCredential> Credential(std::string_view hash) override;
    std::vector<std::string> Providers(std::string_view userId) override;
    void RemoveCredentials(std::string_view userId, std::string_view provider) override;
    void AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) override;
    std::optional<std::string> TokenOwner(std::string_view hash) override;
    void RemoveToken(std::string_view hash) override;
    int RemoveTokensBeyond(std::string_view userId, int kept) override;
    std::string KeepSecret(std::string_view name, std::string_view made) override;
    std::optional<std::string> Secret(std::string_view name) override;
    void PutSecret(std::string_view name, std::string_view value) override;

    // Jobs and kept records (postgres_records.cpp).
    std::optional<std::int64_t> JobRun(std::string_view job) override;
    void SetJobRun(std::string_view job, std::int64_t ms) override;
    KeptChange Keep(KeptKind kind, std::span<const KeptRecord> records, bool makeRoom) override;
    std::vector<KeptRecord> Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs, std::int64_t untilMs,
                                 std::string_view name) override;
    KeptTrim TrimKept(KeptKind kind, std::int64_t records, std::int64_t bytes) override;
    std::int64_t RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) override;
    std::int64_t KeptBytes(KeptKind kind) override;
    void RemoveKeptOf(std::string_view userId) override;

    // The change feed (postgres_feed.cpp).
    void Changed(std::string_view what) override;
    /// Whether the transaction under way added to the feed.
    bool HasChanges() const { return _changed; }
    /// Forgets the changes of a transaction that ended.
    void ForgetChanges() { _changed = false; }
    /// Trims the feed now and then, once it has grown past what is kept.
    void TrimChanges();
    std::int64_t LatestChange(FeedReader& reader);
    std::vector<std::string> Changes(std::int64_t& cursor, FeedReader& reader);

private:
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

    /// A statement's arguments as libpq takes them.
    struct ArgumentList {
        int Count = 0;
        const char* const* Values = nullptr;
        const int* Lengths = nullptr;
        const int* Formats = nullptr;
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
        ArgumentList List() const { return {static_cast<int>(Count), Values.data(), Lengths.data(), Formats.data()}; }
        std::array<Param, Count> Params;
        std::array<const char*, Count + 1> Values{};
        std::array<int, Count + 1> Lengths{};
        std::array<int, Count + 1> Formats{};
    };

    /// Runs a statement, prepared once per connection from its constant text, with text arguments.
    template <typename... Args>
    Result Run(const char* sql, const Args&... args) {
        const Arguments<sizeof...(Args)> arguments{args...};
        return RunWith(sql, arguments.List());
    }

    /// As Run, in a write transaction, for a statement whose best plan turns on its values, which the session's plan
    /// for any values cannot know: a cutoff that leaves every row, or none. Planned for the values given, it reads an
    /// index; planned for any, a scan of the whole table may look cheaper.
    template <typename... Args>
    Result RunPlannedForValues(const char* sql, const Args&... args) {
        RequireWrites();
        Execute("SET LOCAL plan_cache_mode = force_custom_plan");
        Result result = Run(sql, args...);
        Execute("SET LOCAL plan_cache_mode = force_generic_plan");
        return result;
    }

    /// Sends a statement whose result nobody reads. Inside a write transaction its answer is awaited with the next
    /// statement's, and a failure is thrown there; outside one it is run at once.
    template <typename... Args>
    void Defer(const char* sql, const Args&... args) {
        const Arguments<sizeof...(Args)> arguments{args...};
        DeferWith(sql, arguments.List());
    }

    /// Into the pipeline: a statement not yet prepared is prepared in it, its answer owed like the statement's.
    template <typename... Args>
    void Send(const char* sql, const Args&... args) {
        const Arguments<sizeof...(Args)> arguments{args...};
        SendWith(sql, arguments.List());
    }

    /// Sends what `send` sends as one part of the pipeline, and gives the answer of each statement, in order. A read
    /// goes into a pipeline of its own for the while; a write is in one already.
    template <typename Sending>
    std::vector<Result> Together(const Sending& send) {
        const bool alone = EnterPipelineAlone();
        struct Leave {
            PGconn* Db;
            bool Alone;
            ~Leave() {
                if (Alone)
                    PQexitPipelineMode(Db);
            }
        } leave{_db, alone};
        const std::ptrdiff_t before = OwedStatements();
        send();
        return CollectEachAfter(before);
    }

    Result RunWith(const char* sql, ArgumentList arguments);
    void DeferWith(const char* sql, ArgumentList arguments);
    void SendWith(const char* sql, ArgumentList arguments);

    /// A command of no arguments. Inside a write transaction it joins the pipeline: BEGIN is sent with what follows
    /// it, and COMMIT or ROLLBACK waits for every result that is owed.
    void Execute(const char* sql);
    /// Ends the transaction with COMMIT or ROLLBACK (or what was sent already, for none), once the database has
    /// answered everything sent before it.
    void EndPipeline(const char* sql);
    /// Throws the failure that the result tells of, as retryable, an outage or a plain error.
    void Check(const PGresult* result, ExecStatusType expected, std::string_view what);
    /// The name of the statement's prepared form on this connection, made the first time outside a pipeline.
    const std::string& Prepared(const char* sql);
    /// Sends what the pipeline holds and reads every answer owed; returns the last one. The first failure is thrown
    /// once all have been read, and a preparation that failed (or was skipped after a failure) is forgotten.
    Result Collect();
    /// Enters the pipeline for a read that runs alone; false when a write's pipeline is under way.
    bool EnterPipelineAlone();
    /// The statements whose answers are owed; a write's first part holds its BEGIN too, whose answer is none of
    /// those that Together gives.
    std::ptrdiff_t OwedStatements() const;
    /// As Collect, giving the answer of each statement sent after the first `skipped`, in order.
    std::vector<Result> CollectEachAfter(std::ptrdiff_t skipped);
    /// Ends a part of the pipeline; its answers are read apart from those of what follows.
    void Sync();

    // The session is never left to block: libpq sends and reads without waiting, and the connection waits on its
    // socket, until the Deadline at most. A database whose machine still takes the bytes but whose server answers
    // nothing would otherwise hold the call, and the thread that serves it, until it runs again.

    /// Sends whatever libpq holds of what was asked.
    void Flush();
    /// Waits until PQgetResult can give the next result, or the end of a statement's results, at once.
    void Await();
    /// The next result, as PQgetResult gives it.
    Result Next();
    /// As PQexec gives it, for what was sent: the last result, or the first that failed.
    Result Answer();
    /// As PQexec.
    Result Exec(const char* sql);
    /// The session that Connect made, or why there is none: NotConnected, FullDatabaseOutage or Unanswered.
    void RequireSession();
    /// Drops the session whose database did not answer, and throws Unanswered.
    [[noreturn]] void GiveUp();
    /// Reads the answers owed for one part of the pipeline, up to its sync, as Collect does.
    Result Read(const std::vector<const char*>& owed, std::vector<Result>* each = nullptr);

    struct Schema {
        int Version = 0;
        /// Whether the version table holds it: a database made before the schema had a version holds the tables of
        /// step 1 and no version.
        bool Stamped = false;
    };
    Schema StoredSchema();

    /// A read runs its statements without a transaction of their own; this keeps it from writing all the same.
    void RequireWrites() const;
    /// A new session: its socket and its settings.
    void SetUpSession();

    static std::int64_t RankAbove(std::optional<std::int64_t> above) {
        return above.value_or(std::numeric_limits<std::int64_t>::min());
    }
    static std::int64_t RankLimit(int limit) {
        return limit > 0 ? std::int64_t{limit} : std::numeric_limits<std::int64_t>::max();
    }
    static std::string Text(const Result& result, int row, int column);
    static std::int64_t Number(const Result& result, int row, int column);
    static std::optional<std::string> OneText(const Result& result);
    static std::vector<StoredDocument> Documents(const Result& result);
    /// The value of a row of the nodes' reads, from its packed form when that came.
    std::optional<std::string> Value(const Result& result, int row = 0);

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

    std::string _connection;
    std::chrono::milliseconds _answerWithin;
    PGconn* _db;
    /// Whether the session was given up, its answer still owed: it is not used again.
    bool _dropped = false;
    int _resultFormat = 0;
    PackedValues _packed;
    std::atomic<std::int64_t>& _roundTrips;
    std::map<const char*, std::string> _prepared;
    /// The answers that the pipeline owes, in order: for a preparation its statement, else null.
    std::vector<const char*> _owed;
    bool _changed = false;
    std::int64_t _changingTransactions = 0;
};

} // namespace brackwold
