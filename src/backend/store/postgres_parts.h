#pragma once

// What the files of PostgresStore share: its results' ownership, and the connections of its change channel.

#include "backend/store/full_database.h"
#include "backend/store/postgres_store.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <libpq-fe.h>

namespace brackwold {

namespace PostgresParts {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

/// After a notice that failed, the announcer waits this long before it connects again.
inline constexpr auto AnnounceRetry = std::chrono::milliseconds(250);
/// The least time between two notices. Each is a commit of its own, which waits for the disk, and wakes every node;
/// a node polls at most this often in any case, so the changes of the pause lose nothing by going in the next notice.
inline constexpr auto AnnounceSpacing = std::chrono::milliseconds(10);

/// Why a connection could not be made.
struct ConnectFailure {
    /// On one line (libpq's messages run over several, and end with a line break), in the database's words, with what
    /// an operator changes when it is Full.
    std::string What;
    /// Whether the database refused it for holding as many connections as it allows.
    bool Full = false;
};

/// Why a connection that Connect, Reconnect or Renew made failed. Its SQLSTATE is read from libpq's message, which
/// they have written in full: libpq keeps no result of a failure to connect, and the database's words are in the
/// language of its messages.
ConnectFailure FailureOf(PGconn* db);

/// Throws the outage that the failure is: FullDatabaseOutage for a full database, else NotConnected.
[[noreturn]] void ThrowNotConnected(const ConnectFailure& failure);

/// A connection that the database did not take for another reason than its being full: it is stopped, starts, or
/// cannot be reached.
class NotConnected : public StoreOutage {
public:
    using StoreOutage::StoreOutage;
};

/// A database that took the connection's bytes and answered nothing by the time that the call had for it: a frozen
/// machine, a stalled disk, a network that drops without a reset. The connection that met it is never used again, as
/// its answer may still come.
class Unanswered : public StoreOutage {
public:
    using StoreOutage::StoreOutage;
};

/// Connects as PQconnectdb does, but with the database's notices silenced from the first byte: a session that the
/// database ends while it starts (an immediate stop, a restart) says why in a notice before it has said that it is
/// ready, and libpq's own handler would write that to the node's log as a line of its own. Waits until the `deadline`
/// at most, for a database whose machine takes the connection but whose server answers nothing. Never null; PQstatus
/// tells whether it connected (neither CONNECTION_OK nor CONNECTION_BAD when the deadline passed), and FailureOf why
/// not.
PGconn* Connect(const std::string& connection,
                std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

/// The milliseconds left until the deadline, for poll: -1 for none, 0 once it has passed.
int PollMilliseconds(std::chrono::steady_clock::time_point deadline);

/// The deadline that far from now: none for PostgresStore::NoBound.
std::chrono::steady_clock::time_point DeadlineIn(std::chrono::milliseconds time);

} // namespace PostgresParts

struct PostgresStore::ListenConnection {
    PGconn* Db = nullptr;
    ~ListenConnection() {
        if (Db)
            PQfinish(Db);
    }
};

/// Wakes the nodes that listen once changes are committed. A transaction that notifies holds one lock of the whole
/// database from its notice to the end of its commit, so a notice from each writer would make every writer wait for
/// the others' in turn, a cloud save's answer among them. The announcer sends them instead, one at a time and one for
/// all the changes committed meanwhile, and no caller waits for it. A node that misses one (this one ends first, or
/// the notice fails) still finds the change at its next timed read of the feed. It sends them on a connection of its
/// own, from a thread of its own.
class PostgresStore::Announcer {
    using Result = PostgresParts::Result;

public:
    explicit Announcer(std::string connection) : _connectionString(std::move(connection)), _thread([this] { Run(); }) {}
    ~Announcer() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _due.notify_one();
        _thread.join();
        if (_db)
            PQfinish(_db);
    }
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    /// The database's process that sends the notices, or 0 while there is none: the listener of the same store
    /// knows its own changes without them.
    int BackendPid() const { return _backendPid.load(std::memory_order_relaxed); }

    /// From any thread, once a change is committed: a notice goes out once the one under way has, and the pause
    /// after it has passed.
    void Announce() {
        {
            const std::scoped_lock lock(_mutex);
            if (_pending)
                return;
            _pending = true;
        }
        _due.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _due.wait(lock, [this] { return _pending || _stopping; });
            if (_stopping)
                return;
            _pending = false;
            lock.unlock();
            if (!Send()) {
                _backendPid = 0;
                if (_db)
                    PQfinish(std::exchange(_db, nullptr));
                std::this_thread::sleep_for(PostgresParts::AnnounceRetry);
            }
            lock.lock();
            _due.wait_for(lock, PostgresParts::AnnounceSpacing, [this] { return _stopping; });
        }
    }

    bool Send() {
        if (!_db) {
            _db = PostgresParts::Connect(_connectionString);
            if (PQstatus(_db) != CONNECTION_OK) {
                const PostgresParts::ConnectFailure failure = PostgresParts::FailureOf(_db);
                _full.Failed(failure.What, failure.Full);
                return false;
            }
            _full.Connected();
            _backendPid = PQbackendPID(_db);
        }
        const Result result(PQexec(_db, fmt::format("NOTIFY {}", ChangeChannel).c_str()));
        return result && PQresultStatus(result.get()) == PGRES_COMMAND_OK;
    }

    const std::string _connectionString;
    PGconn* _db = nullptr;
    std::atomic<int> _backendPid = 0;
    FullDatabaseNote _full{"The backend store's announcer cannot connect, and the other nodes hear this node's changes "
                           "only at their timed reads"};
    std::mutex _mutex;
    std::condition_variable _due;
    bool _pending = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace brackwold
