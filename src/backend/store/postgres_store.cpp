// The store's pool of connections, and how a read or a write runs on one: retried when the database asks, reconnected
// after an outage, and told once when the database is lost and once when it is back.

#include "backend/store/postgres_store.h"

#include "backend/store/postgres_connection.h"
#include "backend/store/schema_steps.h"
#include "base/log/log.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace brackwold {

using PostgresParts::RetryableError;
using PostgresParts::Unanswered;

namespace {

/// How many times a transaction runs when the database asks it to run again, or a read loses its connection.
constexpr int Attempts = 3;
/// The least time between two questions to a database that answers nothing, for one that refuses them at once.
constexpr auto AskSpacing = std::chrono::milliseconds(100);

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

/// Inside a catch block: whether what was thrown is a refusal for want of room, on a connection that holds.
bool ThrownOutOfRoom() {
    try {
        throw;
    } catch (const PostgresParts::OutOfRoom&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// Inside a catch block: whether the database answered nothing in the call's time.
bool ThrownUnanswered() {
    try {
        throw;
    } catch (const Unanswered&) {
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

PostgresStore::PostgresStore(const std::string& connection, int connections, OutageTimes outageTimes, SchemaUse schema,
                             std::chrono::milliseconds answerWithin)
    : _connectionString(connection), _answerWithin(answerWithin), _spell(outageTimes) {
    for (int i = 0; i < std::max(connections, 1); ++i) {
        _connections.push_back(std::make_unique<Connection>(connection, _roundTrips, answerWithin));
        _free.push_back(_connections.back().get());
    }
    if (schema == SchemaUse::Migrate)
        _connections.front()->Migrate();
    else
        RequireLastStep(PostgresSchemaSteps(), _connections.front()->StoredVersion());
    _announcer = std::make_unique<Announcer>(connection);
    _asker = std::thread([this] { AskWhileSilent(); });
}

PostgresStore::~PostgresStore() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _silent.notify_all();
    _asker.join();
}

PostgresStore::Connection& PostgresStore::Take(Deadline deadline, bool asks) {
    std::unique_lock lock(_mutex);
    const auto silent = [&] { return _unanswered && !asks; };
    const auto freed = [&] { return !_free.empty() || silent(); };
    if (deadline == Deadline::max())
        _freed.wait(lock, freed);
    // Every connection held past the call's time is a database that answers none of them.
    else if (!silent() && !_freed.wait_until(lock, deadline, freed))
        throw Unanswered(fmt::format("The backend store found none of its connections free within {:.1f} s",
                                     std::chrono::duration<double>(_answerWithin).count()));
    if (silent())
        throw Unanswered("The backend store's database answers nothing, and it is asked again meanwhile");
    Connection* connection = _free.back();
    _free.pop_back();
    return *connection;
}

void PostgresStore::Give(Connection& connection) {
    {
        const std::lock_guard lock(_mutex);
        // One that could not connect again goes under those that hold, so that the next call takes one of theirs
        // while any is free, rather than this one again: a database that others keep full refuses it for a while.
        if (connection.IsLost())
            _free.insert(_free.begin(), &connection);
        else
            _free.push_back(&connection);
    }
    _freed.notify_one();
}

void PostgresStore::Answered(bool answered) {
    if (answered != _unanswered.load())
        return;
    {
        const std::lock_guard lock(_mutex);
        _unanswered = !answered;
    }
    // Those that wait for a connection meet the silence now, rather than each at the end of its own time.
    if (!answered) {
        _freed.notify_all();
        _silent.notify_all();
    }
}

void PostgresStore::AskWhileSilent() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _silent.wait(lock, [this] { return _unanswered || _stopping; });
        if (_stopping)
            return;
        lock.unlock();
        try {
            Run([](IStoreTransaction& transaction) { static_cast<Connection&>(transaction).Ping(); }, false, true);
        } catch (const StoreError&) { // NOLINT(bugprone-empty-catch): the store tells of the outage
        }
        lock.lock();
        _silent.wait_for(lock, AskSpacing, [this] { return _stopping; });
    }
}

void PostgresStore::Run(const Work& work, bool writes, bool asks) {
    const std::int64_t began = _spell.UseBegins();
    try {
        RunOnConnection(work, writes,
                        StorePatience::Here() ? Deadline::max() : PostgresParts::DeadlineIn(_answerWithin), asks);
    } catch (const Unanswered& error) {
        Answered(false);
        NoteOutage(error, writes, began);
        throw;
    } catch (const StoreOutage& error) {
        Answered(true);
        NoteOutage(error, writes, began);
        throw;
    } catch (...) {
        Answered(true);
        throw;
    }
    Answered(true);
    if (const std::optional<double> seconds = _spell.Succeeded(writes, began))
        LogInfo("The backend store reaches its database again, after {:.1f} s", *seconds);
}

void PostgresStore::NoteOutage(const StoreOutage& error, bool writes, std::int64_t began) {
    // Reads are still answered while the server has no room, so only a write can tell that it has room again.
    const bool refused = writes && dynamic_cast<const PostgresParts::OutOfRoom*>(&error) != nullptr;
    // A connection that the database refused shows why; a session lost under a call does not.
    std::optional<OutageCause> cause;
    if (dynamic_cast<const FullDatabaseOutage*>(&error))
        cause = OutageCause::Full;
    else if (dynamic_cast<const PostgresParts::NotConnected*>(&error))
        cause = OutageCause::Gone;
    const OutageNews news = _spell.Failed({.WriteRefused = refused, .OutOfRoom = refused, .Cause = cause}, began);
    if (news == OutageNews::None)
        return;
    // libpq's messages run over several lines, and end with a line break.
    std::string what = error.what();
    std::ranges::replace_if(what, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    while (what.ends_with(' '))
        what.pop_back();
    // A spell that began as the sessions were lost goes on as the connections find no room to come back, or no
    // database: told too, as that is what an operator changes or looks into.
    if (news == OutageNews::Begins)
        LogWarning("The backend store lost its database, and answers Unavailable until it is back: {}", what);
    else if (cause == OutageCause::Full)
        LogWarning("The backend store finds its database full as it connects again, and answers Unavailable until "
                   "it has room: {}",
                   what);
    else
        LogWarning("The backend store cannot reach its database as it connects again, and answers Unavailable until "
                   "it is back: {}",
                   what);
}

StoreStatistics PostgresStore::Statistics() const {
    const std::lock_guard lock(_mutex);
    // A free connection is nobody's while the lock is held. One made before the last loss lost its session with the
    // others, though its socket may not say so until it is used.
    const auto holds = [this](const Connection* free) {
        return !free->IsLost() && free->Generation == _lostConnections.load();
    };
    return {.RoundTrips = _roundTrips.load(),
            .Outages = _spell.Count(),
            .Reachable = !_spell.Lasts(),
            .Answers = _spell.Answers(),
            .SchemaVersion = static_cast<int>(PostgresSchemaSteps().size()),
            .HasConnections = true,
            .ConnectionsInUse = _connectionsInUse.load(),
            .ConnectionsIdle = static_cast<int>(std::ranges::count_if(_free, holds)),
            .ChannelConnections = (_listens.load() ? 1 : 0) + (_announcer->BackendPid() != 0 ? 1 : 0)};
}

void PostgresStore::RunOnConnection(const Work& work, bool writes, Deadline deadline, bool asks) {
    // A call whose connection finds the database full as it connects again has sent nothing, and goes again on
    // another, which may hold a session still; so does a read whose connection was lost under it, as a read may run
    // twice.
    for (int attempt = 1;; ++attempt) {
        const bool last = attempt == Attempts;
        Connection& connection = Take(deadline, asks);
        connection.Deadline = deadline;
        struct Returned {
            PostgresStore& Store;
            Connection& Taken;
            ~Returned() { Store.Give(Taken); }
        } returned{*this, connection};
        try {
            ConnectAgain(connection);
        } catch (const FullDatabaseOutage&) {
            if (last)
                throw;
            continue;
        }
        // Counted in use once it holds a session, until it is given back.
        struct InUse {
            std::atomic<int>& Count;
            explicit InUse(std::atomic<int>& count) : Count(count) { ++Count; }
            ~InUse() { --Count; }
            InUse(const InUse&) = delete;
            InUse& operator=(const InUse&) = delete;
        } inUse{_connectionsInUse};
        connection.Writes = writes;
        if (writes) {
            WriteOn(connection, work);
            return;
        }
        if (ReadOn(connection, work, last))
            return;
    }
}

void PostgresStore::ConnectAgain(Connection& connection) {
    const int lost = _lostConnections.load();
    // One that lost its session, or met an outage that its socket has not told yet, connects again; so does one whose
    // session the database ended while it was free, before the call sends anything on it.
    if (connection.IsLost() || connection.Generation < 0 || !connection.Holds()) {
        connection.Generation = lost;
        connection.Reconnect();
        return;
    }
    // A database that went away and came back (a restart, a failover) ended every session: one older than a
    // connection that lost its own connects again before it is used. But the database may have ended only some, as
    // an operator or another program does to make room, and a session that holds is kept while it has none.
    if (connection.Generation != lost) {
        connection.Generation = lost;
        connection.Renew();
    }
}

bool PostgresStore::NoteIfLost(Connection& connection) {
    // One whose database answered nothing connects again at its next use; the others' sessions may well hold.
    if (ThrownUnanswered())
        return true;
    // A connection that met an outage but has not seen its socket close yet connects again at its next use too.
    if (connection.IsLost())
        connection.Generation = ++_lostConnections;
    else if (ThrownOutage() && !ThrownOutOfRoom())
        connection.Generation = -1;
    return connection.IsLost();
}

bool PostgresStore::ReadOn(Connection& connection, const Work& work, bool last) {
    // Each statement of a transaction at the default isolation sees what was committed when it began, just as a
    // statement of its own does; a read therefore needs no transaction, and saves the round trips of one.
    for (int attempt = 1;; ++attempt) {
        try {
            work(connection);
            return true;
        } catch (const RetryableError&) {
            if (attempt == Attempts)
                throw;
        } catch (const Unanswered&) {
            // Not again on another connection: the call's time is up.
            throw;
        } catch (const StoreError&) {
            if (!NoteIfLost(connection))
                throw;
            if (last)
                ThrowAsOutage();
            return false;
        }
    }
}

void PostgresStore::WriteOn(Connection& connection, const Work& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            CommitOn(connection, work);
            return;
        } catch (const RetryableError&) {
            connection.ForgetChanges();
            connection.Abandon();
            if (attempt == Attempts)
                throw;
        } catch (...) {
            connection.ForgetChanges();
            // A write whose connection was lost is not sent again: its commit may have reached the database. The
            // caller hears of the outage, and the next write goes on a new connection.
            if (NoteIfLost(connection))
                ThrowAsOutage();
            try {
                connection.Abandon();
            } catch (const StoreError&) { // NOLINT(bugprone-empty-catch): the failure that led here is the one told
            }
            throw;
        }
    }
}

void PostgresStore::CommitOn(Connection& connection, const Work& work) {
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
}

void PostgresStore::Read(const Work& work) {
    Run(work, false);
}

void PostgresStore::Write(const Work& work) {
    Run(work, true);
}

} // namespace brackwold
