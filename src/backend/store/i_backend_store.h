#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

/// The store failed: it could not be reached, or a statement went wrong. The message is for the server's log; it
/// never carries a value that was stored.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The store's disk is full, or failed, or its file is held by another process: no fault of the request or of the
/// data, and it may pass. The service answers Unavailable, and the store's files stay as they are.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

/// The store's disk is full: a write that needs more room fails, while one that finds room in the pages that its files
/// hold already goes through.
class StoreFull : public StoreUnavailable {
public:
    using StoreUnavailable::StoreUnavailable;
};

/// The database cannot be reached for now: it restarts, fails over, or the network between dropped. The store logs
/// once when such an outage begins and once when it ends, so those who meet it need not; the service answers
/// Unavailable, and the client sends the call again later.
class StoreOutage : public StoreUnavailable {
public:
    using StoreUnavailable::StoreUnavailable;
};

/// What a store has done since it opened, for the server's metrics.
struct StoreStatistics {
    /// Requests sent to a database server and answered (each a wait for the network); none for a file.
    std::int64_t RoundTrips = 0;
    /// Outages begun, and whether one lasts now.
    std::int64_t Outages = 0;
    bool Reachable = true;
    /// Whether the database answered the last use, as OutageSpell::Answers: true again as soon as it does, while an
    /// outage lasts on until the database has been held for a while.
    bool Answers = true;
    /// The schema's version, which the store migrated its database to as it opened.
    int SchemaVersion = 0;
    /// Whether the store reaches a database server over connections; not for a file.
    bool HasConnections = false;
    /// The connections that hold a session with the database server now: those that a call, the poller or a job
    /// uses, those free for the next, and those of the change channel (its listener's, and the one that sends its
    /// notices). One that lost its session is none of them until it has made a new one.
    int ConnectionsInUse = 0;
    int ConnectionsIdle = 0;
    int ChannelConnections = 0;
    /// The steps that SQLite's machine took in the statements run, which grow with the rows that they read: what a
    /// read costs, whatever the machine's speed. None on PostgreSQL, whose server counts its own.
    std::int64_t StatementSteps = 0;
};

struct StoredDocument {
    std::string Id;
    std::string Json;
};

struct NodeAndHeadAbove {
    std::optional<std::string> Node;
    std::optional<std::string> Head;
};

/// A document's place, for reading several at once.
struct DocumentKey {
    std::string_view Collection;
    std::string_view Id;
    /// In a write, whether the row is held to the transaction's end, as Document holds it; one only looked at need
    /// not keep other writers of it waiting.
    bool Held = true;
};

/// Those of a collection by rank, with one document of it besides.
struct RankedDocuments {
    std::vector<StoredDocument> Ranked;
    std::optional<std::string> Document;
};

struct StoredAccount {
    std::string UserId;
    std::string DisplayName;
    std::int64_t CreatedMs = 0;
};

struct StoredCredential {
    std::string Provider;
    std::string UserId;
};

/// What the games send for the operators' eyes alone, each kind in a table of its own.
enum class KeptKind { AnalyticsEvent, CrashReport };

/// One analytics event or crash report, kept once for its sender and id however often it is sent.
struct KeptRecord {
    std::string Environment;
    std::string UserId;
    /// The sender's own id of it, a GUID.
    std::string Id;
    /// An event's name, or a report's signature.
    std::string Name;
    /// When it happened, by the sender's clock, and when the service took it, by its own; both in ms.
    std::int64_t AtMs = 0;
    std::int64_t ReceivedMs = 0;
    std::string Json;
};

/// What a record counts for in its sender's holding of its table: the bytes of its texts that the sender chose.
inline std::int64_t KeptBytesOf(const KeptRecord& record) {
    return static_cast<std::int64_t>(record.Id.size() + record.Name.size() + record.Json.size());
}

/// What a kept record takes of its table's room beyond KeptBytesOf, near enough: its row's header and the columns that
/// its sender does not choose, and its entries in the table's four indexes.
inline constexpr std::int64_t KeptRowOverheadBytes = 300;

/// What a trim of a table dropped: its records, and the bytes of KeptBytesOf that they counted for.
struct KeptTrim {
    std::int64_t Records = 0;
    std::int64_t Bytes = 0;
};

/// What a write of kept records did to their table.
struct KeptChange {
    /// The records that went in; one whose sender's record of that id was kept already is not among them.
    std::int64_t Taken = 0;
    /// Those dropped to make room for them.
    std::int64_t Dropped = 0;
};

/// What one transaction reads and writes. Values are JSON texts, kept as they came; the store never looks inside them.
/// Secrets reach it only as hashes. Every operation throws StoreError.
class IStoreTransaction {
public:
    virtual ~IStoreTransaction() = default;

    // The realtime database keeps a value at each path that was written, as "production/cloudSave/u1/Savegame".
    virtual std::optional<std::string> Node(std::string_view path) = 0;
    /// The start of a node's value, at least its first characters (all of a shorter one), so that a member near the
    /// front of a large value is read without fetching the rest.
    virtual std::optional<std::string> NodeHead(std::string_view path, int characters) = 0;
    /// Node(path) and NodeHead(headPath, characters), read at once: a value, and the head of the one that may hold
    /// it.
    virtual NodeAndHeadAbove NodeWithHead(std::string_view path, std::string_view headPath, int characters) = 0;
    virtual void SetNode(std::string_view path, std::string_view json) = 0;
    /// The path and every path below it.
    virtual void RemoveTree(std::string_view path) = 0;
    /// The paths strictly below a path with their values, in the order of the paths.
    virtual std::vector<std::pair<std::string, std::string>> NodesBelow(std::string_view path) = 0;
    /// Holds a lock of that name to the transaction's end, so that the writers that hold one name go one after the
    /// other, each reading what the one before it wrote: for rows that none of them has yet.
    virtual void Hold(std::string_view name) = 0;

    // Documents by collection and id. Rank is the number that the collection is ordered by (a global message's expiry,
    // a chat line's time, a board's score) and label the text that it is searched by (a guild's name); each has an
    // index, so that neither a query nor a search reads the whole collection.
    virtual std::optional<std::string> Document(std::string_view collection, std::string_view id) = 0;
    /// Each as Document reads it, in the order asked. A store that talks to a database server sends them together,
    /// and waits for their answers once rather than once for each.
    virtual std::vector<std::optional<std::string>> Documents(std::span<const DocumentKey> keys) = 0;
    virtual void PutDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                             std::string_view label) = 0;
    /// Puts the document unless one is there already, which it neither changes nor waits for: a document that many
    /// writers make once, and none of them changes.
    virtual void AddDocument(std::string_view collection, std::string_view id, std::string_view json, std::int64_t rank,
                             std::string_view label) = 0;
    virtual void RemoveDocument(std::string_view collection, std::string_view id) = 0;
    /// Those ranked above `above` (all, without it), in rising rank and then id; the last `limit` of them (0: all).
    virtual std::vector<StoredDocument> DocumentsByRank(std::string_view collection, std::optional<std::int64_t> above,
                                                        int limit) = 0;
    /// As DocumentsByRank, with the document `id` of the same collection as Document reads it, both at once: a
    /// board's top and the caller's own row.
    virtual RankedDocuments DocumentsByRankWith(std::string_view collection, std::optional<std::int64_t> above,
                                                int limit, std::string_view id) = 0;
    /// How many are ranked above `above` (all, without it), counted on the rank's index: a board's place and size.
    virtual std::int64_t CountByRank(std::string_view collection, std::optional<std::int64_t> above) = 0;
    /// Those whose label starts with the prefix, by label.
    virtual std::vector<StoredDocument> DocumentsByLabel(std::string_view collection, std::string_view prefix,
                                                         int limit) = 0;

    virtual void CreateAccount(const StoredAccount& account) = 0;
    virtual std::optional<StoredAccount> Account(std::string_view userId) = 0;
    /// With its credentials and tokens.
    virtual void RemoveAccount(std::string_view userId) = 0;
    virtual void AddCredential(std::string_view hash, std::string_view provider, std::string_view userId) = 0;
    virtual std::optional<StoredCredential> Credential(std::string_view hash) = 0;
    /// The account's providers, sorted.
    virtual std::vector<std::string> Providers(std::string_view userId) = 0;
    virtual void RemoveCredentials(std::string_view userId, std::string_view provider) = 0;
    virtual void AddToken(std::string_view hash, std::string_view userId, std::int64_t createdMs) = 0;
    virtual std::optional<std::string> TokenOwner(std::string_view hash) = 0;
    virtual void RemoveToken(std::string_view hash) = 0;
    /// Ends the account's oldest tokens, so that it keeps no more than `kept`; gives how many it ended. Oldest is by
    /// the order they were added in, not by their times, which a clock set back would put behind the newest.
    virtual int RemoveTokensBeyond(std::string_view userId, int kept) = 0;

    /// The service's secret of this name, which is `made` when none is kept yet: of several nodes that ask at once, one
    /// keeps its own, and each of them is given that one. Asked once, in a write of its own, so that a transaction
    /// that is rolled back keeps no secret that another node never saw. Never logged.
    virtual std::string KeepSecret(std::string_view name, std::string_view made) = 0;
    /// The service's secret of this name as it is kept now, or none; a read. Never logged.
    virtual std::optional<std::string> Secret(std::string_view name) = 0;
    /// Keeps `value` as the service's secret of this name in place of any kept, as an operator renews one.
    virtual void PutSecret(std::string_view name, std::string_view value) = 0;

    /// When a job last ran, for the node that takes it next.
    virtual std::optional<std::int64_t> JobRun(std::string_view job) = 0;
    virtual void SetJobRun(std::string_view job, std::int64_t ms) = 0;
    /// Whether a job that runs once a period is due at `ms`, in which case its run is recorded: it never ran, or its
    /// last run is a period old, or lies ahead of `ms` because a clock was set back. A node that finds it not due
    /// leaves it to the one that took it.
    bool TakeJobRun(std::string_view job, std::int64_t ms, std::int64_t periodMs) {
        const std::optional<std::int64_t> last = JobRun(job);
        if (last && ms >= *last && ms - *last < periodMs)
            return false;
        SetJobRun(job, ms);
        return true;
    }

    /// Keeps the records, each unless its sender's record of that id is kept already, which stays as it is, and adds
    /// them to what their senders hold of the table. With `makeRoom`, first drops as many records as come, taken from
    /// the accounts that hold the most of the table (by the bytes of KeptBytesOf), the oldest of each (by when the
    /// service took them) first. Gives how many went in and how many it dropped. On a shared database a writer that
    /// makes room takes its senders' holdings first and passes over the accounts that another writer is taking from
    /// at the time, so that writers neither wait for each other in turn nor drop one record twice; with many writers
    /// at once some may take from the next richest.
    virtual KeptChange Keep(KeptKind kind, std::span<const KeptRecord> records, bool makeRoom) = 0;
    /// Drops records as Keep makes room, from the accounts that hold the most, the oldest of each first, until they
    /// took `bytes` of the table's room (KeptBytesOf and KeptRowOverheadBytes each) or `records` of them went: a table
    /// over its bound is brought back within it a bounded step at a time.
    virtual KeptTrim TrimKept(KeptKind kind, std::int64_t records, std::int64_t bytes) = 0;
    /// Those of an environment that happened from `fromMs` to before `untilMs`, of one name unless it is empty, by
    /// their time and then their sender and id.
    virtual std::vector<KeptRecord> Kept(KeptKind kind, std::string_view environment, std::int64_t fromMs,
                                         std::int64_t untilMs, std::string_view name) = 0;
    /// Drops those that the service took before the time; gives how many. The holdings that nothing is left of go
    /// with them, and those that a full table's room emptied since the last time.
    virtual std::int64_t RemoveKeptBefore(KeptKind kind, std::int64_t receivedMs) = 0;
    /// Drops every record that the account sent, of both kinds.
    virtual void RemoveKeptOf(std::string_view userId) = 0;
    /// How much room the kind's table takes with its indexes, in bytes: on SQLite its pages; on PostgreSQL its live
    /// rows, from their holdings and count, as the files keep the room of the rows that went for the new ones.
    virtual std::int64_t KeptBytes(KeptKind kind) = 0;

    /// Names what changed (a database path, or a document's "collection/id") in the change feed, which every process
    /// on this store reads once the transaction is committed.
    virtual void Changed(std::string_view what) = 0;
};

/// While one lives, the store's uses on its thread wait for the database as long as it takes, rather than meet an
/// outage once a call's time is up: for the node's jobs, which no player waits for, and whose work (a day's records
/// past their retention) may take longer.
class StorePatience {
public:
    StorePatience() : _was(std::exchange(Patient, true)) {}
    ~StorePatience() { Patient = _was; }
    StorePatience(const StorePatience&) = delete;
    StorePatience& operator=(const StorePatience&) = delete;

    /// Whether one lives on the calling thread.
    static bool Here() { return Patient; }

private:
    static inline thread_local bool Patient = false;
    bool _was;
};

/// The service's rows. A write transaction is on the disk when it returns: a write that was answered survives a crash
/// of the process or the machine. A transaction that throws leaves nothing behind.
class IBackendStore {
public:
    using Work = std::function<void(IStoreTransaction& transaction)>;

    virtual ~IBackendStore() = default;

    virtual void Read(const Work& work) = 0;
    virtual void Write(const Work& work) = 0;

    /// A cursor at the present end of the change feed.
    virtual std::int64_t LatestChange() = 0;
    /// What was named changed in transactions committed after the cursor, by any process, oldest first; moves the
    /// cursor past them.
    virtual std::vector<std::string> Changes(std::int64_t& cursor) = 0;

    virtual StoreStatistics Statistics() const { return {}; }
};

} // namespace brackwold
