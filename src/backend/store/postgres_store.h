#pragma once

#include "backend/store/full_database.h"
#include "backend/store/i_backend_store.h"
#include "backend/store/outage_spell.h"
#include "backend/store/schema_steps.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brackwold {

/// The store in a PostgreSQL database, for the shared server's nodes. A commit is answered once the server has it on
/// its disk. Once changes are committed, a notice without a payload goes out on the notification channel
/// ChangeChannel (one for all the changes committed while the last was sent), so that a node that listens there knows
/// when to read the change feed.
class PostgresStore final : public IBackendStore {
public:
    static constexpr const char* ChangeChannel = "backend_changes";

    /// How long a call waits for the database at most, by default: well within the game's own wait for a call, 15 s,
    /// so that the game hears of an outage rather than of nothing.
    static constexpr std::chrono::milliseconds DefaultAnswerWithin{5'000};
    /// No bound: for a tool, whose operator waits as long as the database takes, or stops it.
    static constexpr std::chrono::milliseconds NoBound = std::chrono::milliseconds::max();

    /// Connects `connections` times with a libpq connection string, and makes the tables if they are missing, or
    /// finds them as they are (SchemaUse). Throws StoreError when the database cannot be reached. An outage ends as
    /// `outageTimes` say. A call that the database has not answered within `answerWithin`, a free connection's wait
    /// included, meets an outage.
    explicit PostgresStore(const std::string& connection, int connections = 4, OutageTimes outageTimes = {},
                           SchemaUse schema = SchemaUse::Migrate,
                           std::chrono::milliseconds answerWithin = DefaultAnswerWithin);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    void Read(const Work& work) override;
    void Write(const Work& work) override;
    std::int64_t LatestChange() override;
    /// The store keeps, besides the cursor, which open transactions the last read may have passed over: one reader of
    /// the feed for each store.
    std::vector<std::string> Changes(std::int64_t& cursor) override;
    StoreStatistics Statistics() const override;

    enum class Wake { Changed, TimedOut, Reconnected };
    /// Waits on the change channel until another process commits a change or the time is up; a node then runs its
    /// service's Poll. This store's own changes do not wake it: they are told to OnOwnChange instead. Reconnected
    /// means the channel was lost and is back: changes may have passed unheard, so every listener should get its
    /// snapshot again. One thread at a time.
    Wake AwaitChange(std::chrono::milliseconds timeout);
    /// Called on the writer's thread once a write of this store that added to the change feed has committed, so
    /// that its node polls for its own changes without waiting for their notice. Set before the store is used.
    void OnOwnChange(std::function<void()> heard) { _ownChange = std::move(heard); }

    class Connection;
    /// Where the reader of the change feed stands besides its cursor: the oldest transaction that was open at its last
    /// read, and the changes it has told of since then, by number, with their transactions.
    struct FeedReader {
        std::uint64_t Horizon = 0;
        std::map<std::int64_t, std::uint64_t> Told;
    };

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Runs the work on a free connection, in a transaction, again when the database asks for a retry. Only the
    /// store's own question `asks` a database that answers nothing.
    void Run(const Work& work, bool writes, bool asks = false);
    void RunOnConnection(const Work& work, bool writes, Deadline deadline, bool asks);
    /// Connects the connection again when its session ended, or may have ended with others.
    void ConnectAgain(Connection& connection);
    /// A read runs without a transaction; false when its connection was lost, for it to go again on another, unless
    /// it is the `last` try.
    bool ReadOn(Connection& connection, const Work& work, bool last);
    /// A write runs in a transaction, again when the database asks; never again once its connection was lost.
    void WriteOn(Connection& connection, const Work& work);
    /// One try of a write, to its commit and the news of its changes.
    void CommitOn(Connection& connection, const Work& work);
    /// Inside a catch block: whether the connection was lost, marking it to connect again at its next use.
    bool NoteIfLost(Connection& connection);
    /// Counts and logs an outage once as it begins, and once as its cause changes.
    void NoteOutage(const StoreOutage& error, bool writes, std::int64_t began);
    /// A free connection, once one is, by the deadline at most. While the database answers nothing, a call meets the
    /// outage at once, and only the store's question (`asks`) waits for it. A deadline of Deadline::max() is none.
    Connection& Take(Deadline deadline, bool asks);
    void Give(Connection& connection);
    /// After a use, whether the database answered it.
    void Answered(bool answered);
    /// While the database answers nothing, asks it again, on a thread of its own, until it does.
    void AskWhileSilent();

    std::string _connectionString;
    /// The connection that listens on the change channel, made on first use.
    struct ListenConnection;
    std::unique_ptr<ListenConnection> _listening;
    FullDatabaseNote _listenFull{"The backend store's change channel cannot connect, and the node hears the other "
                                 "nodes' changes only at its timed reads"};
    std::chrono::milliseconds _answerWithin;
    std::vector<std::unique_ptr<Connection>> _connections;
    std::vector<Connection*> _free;
    /// Whether the last use to meet the database's silence has been followed by none that it answered. Each call
    /// would otherwise wait out its time in turn, on every thread that serves calls, and a node whose calls came
    /// faster than their time ran out would answer nothing else, its probes among them. Written under the mutex.
    std::atomic<bool> _unanswered = false;
    bool _stopping = false;
    std::condition_variable _silent;
    /// How many times a connection was found lost; each one that was made before the last loss connects again.
    std::atomic<int> _lostConnections = 0;
    /// The pool's connections that a call holds with a session, and whether the change channel's listener has one.
    std::atomic<int> _connectionsInUse = 0;
    std::atomic<bool> _listens = false;
    std::atomic<std::int64_t> _roundTrips = 0;
    OutageSpell _spell;
    mutable std::mutex _mutex;
    std::condition_variable _freed;
    std::mutex _feedMutex;
    FeedReader _feed;
    std::function<void()> _ownChange;
    /// Wakes the listening nodes after commits; the first to go, before the connections.
    class Announcer;
    std::unique_ptr<Announcer> _announcer;
    /// Runs AskWhileSilent; the first to end.
    std::thread _asker;
};

} // namespace brackwold
