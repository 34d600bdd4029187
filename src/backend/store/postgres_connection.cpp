// The session with the database and its pipeline: how statements are prepared, sent, answered and told apart when
// they fail.

#include "backend/store/postgres_connection.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <regex>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

namespace brackwold {

using PostgresParts::Connect;
using PostgresParts::FailureOf;
using PostgresParts::Result;
using PostgresParts::ThrowNotConnected;

namespace {

/// Room for the largest save with its statement, so that it is sent whole.
constexpr int SendBufferBytes = 2 * 1024 * 1024;

/// Errors after which the whole transaction may simply run again: a unique key taken meanwhile, a serialisation
/// failure, a deadlock.
bool IsRetryable(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && (std::string_view(state) == "23505" || std::string_view(state) == "40001" ||
                     std::string_view(state) == "40P01");
}

/// Errors of a database that is out of reach rather than of the statement: a connection that failed (08), a server
/// that shuts down, restarts or is not yet up (57). A failure without a code is libpq's own, not the database's: the
/// connection broke under the statement, as when the database stops at once, even where libpq has not yet marked the
/// connection lost.
bool IsOutage(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return !state || std::string_view(state).starts_with("08") || std::string_view(state).starts_with("57");
}

/// Errors of a server that has run out of a resource that it gets back by itself: disk, memory or connections (53).
bool IsOutOfRoom(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state && std::string_view(state).starts_with("53");
}

bool Succeeded(ExecStatusType status) {
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// While it lives, the connection's failures are written in full, with their SQLSTATE, for FailureOf to read as it
/// connects; after, as briefly as the log takes the statements' failures.
class ConnectInFull {
public:
    explicit ConnectInFull(PGconn* db) : _db(db) { PQsetErrorVerbosity(_db, PQERRORS_VERBOSE); }
    ~ConnectInFull() { PQsetErrorVerbosity(_db, PQERRORS_DEFAULT); }
    ConnectInFull(const ConnectInFull&) = delete;
    ConnectInFull& operator=(const ConnectInFull&) = delete;

private:
    PGconn* _db;
};

} // namespace

PostgresParts::ConnectFailure PostgresParts::FailureOf(PGconn* db) {
    // Written in full, each of the database's errors reads "SEVERITY:  SQLSTATE: message", and the last line names
    // where in the database's code it was raised: "LOCATION:  function, file.c:line". Neither code nor place is for the
    // log.
    static const std::regex Code(R"(:  ([0-9A-Z]{5}): )");
    static const std::regex Place(R"(^[^:]+:  \w+, [\w.]+:[0-9]+$)");
    ConnectFailure failure;
    std::istringstream lines(PQerrorMessage(db));
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, Place))
            continue;
        std::smatch code;
        if (std::regex_search(line, code, Code)) {
            failure.Full = failure.Full || code.str(1) == FullDatabaseState;
            line.erase(static_cast<std::size_t>(code.position(1)), code.length(0) - 3);
        }
        std::ranges::replace(line, '\t', ' ');
        while (line.ends_with(' '))
            line.pop_back();
        if (!line.empty())
            failure.What += failure.What.empty() ? line : " " + line;
    }
    if (failure.Full)
        failure.What += fmt::format("; {}", FullDatabaseAdvice);
    return failure;
}

void PostgresParts::ThrowNotConnected(const ConnectFailure& failure) {
    const std::string what = fmt::format("The backend store cannot reach its database: {}", failure.What);
    if (failure.Full)
        throw FullDatabaseOutage(what);
    throw NotConnected(what);
}

int PostgresParts::PollMilliseconds(std::chrono::steady_clock::time_point deadline) {
    if (deadline == std::chrono::steady_clock::time_point::max())
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, std::numeric_limits<int>::max()));
}

std::chrono::steady_clock::time_point PostgresParts::DeadlineIn(std::chrono::milliseconds time) {
    if (time == PostgresStore::NoBound)
        return std::chrono::steady_clock::time_point::max();
    return std::chrono::steady_clock::now() + time;
}

PGconn* PostgresParts::Connect(const std::string& connection, std::chrono::steady_clock::time_point deadline) {
    PGconn* db = PQconnectStart(connection.c_str());
    if (!db)
        throw std::bad_alloc();
    // The database's notices (its goodbye at a stop) are no news for the node's log: the failures that follow are told
    // where they are met.
    PQsetNoticeProcessor(db, [](void*, const char*) {}, nullptr);
    const ConnectInFull inFull(db);
    if (PQstatus(db) == CONNECTION_BAD)
        return db;
    for (PostgresPollingStatusType status = PGRES_POLLING_WRITING;;) {
        if (status == PGRES_POLLING_OK || status == PGRES_POLLING_FAILED)
            return db;
        const short events = status == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        pollfd wait{.fd = PQsocket(db), .events = events, .revents = 0};
        const int ready = ::poll(&wait, 1, PollMilliseconds(deadline));
        if (ready == 0 || (ready < 0 && errno != EINTR))
            return db;
        status = PQconnectPoll(db);
    }
}

PostgresStore::Connection::Connection(const std::string& connection, std::atomic<std::int64_t>& roundTrips,
                                      std::chrono::milliseconds answerWithin)
    : Deadline(PostgresParts::DeadlineIn(answerWithin)),
      _connection(connection),
      _answerWithin(answerWithin),
      _db(Connect(connection, Deadline)),
      _roundTrips(roundTrips) {
    // A constructor that throws runs no destructor: the session that failed is let go here.
    try {
        RequireSession();
        SetUpSession();
    } catch (...) {
        PQfinish(_db);
        throw;
    }
    Deadline = std::chrono::steady_clock::time_point::max();
}

PostgresStore::Connection::~Connection() {
    PQfinish(_db);
}

void PostgresStore::Connection::Reconnect() {
    // A new session rather than PQreset, which would wait without bound for a database that does not answer.
    PQfinish(std::exchange(_db, Connect(_connection, Deadline)));
    _dropped = false;
    _prepared.clear();
    _owed.clear();
    RequireSession();
    SetUpSession();
}

void PostgresStore::Connection::RequireSession() {
    const ConnStatusType status = PQstatus(_db);
    if (status == CONNECTION_OK)
        return;
    if (status != CONNECTION_BAD)
        GiveUp();
    ThrowNotConnected(FailureOf(_db));
}

void PostgresStore::Connection::GiveUp() {
    _dropped = true;
    // Its server, once it runs again, finds nobody at the other end, and ends the session.
    (void)::shutdown(PQsocket(_db), SHUT_RDWR);
    throw PostgresParts::Unanswered(fmt::format("The backend store's database answered nothing within {:.1f} s",
                                                std::chrono::duration<double>(_answerWithin).count()));
}

void PostgresStore::Connection::Renew() {
    PGconn* fresh = Connect(_connection, Deadline);
    if (PQstatus(fresh) != CONNECTION_OK) {
        const bool unanswered = PQstatus(fresh) != CONNECTION_BAD;
        const PostgresParts::ConnectFailure failure = FailureOf(fresh);
        PQfinish(fresh);
        if (Holds())
            return;
        if (unanswered)
            GiveUp();
        ThrowNotConnected(failure);
    }
    PQfinish(std::exchange(_db, fresh));
    _prepared.clear();
    _owed.clear();
    SetUpSession();
}

bool PostgresStore::Connection::Holds() {
    // The goodbye comes as an error and then the socket's end, which libpq reads apart.
    for (int read = 0; read < 4 && !IsLost(); ++read) {
        pollfd wait{.fd = PQsocket(_db), .events = POLLIN, .revents = 0};
        if (::poll(&wait, 1, 0) <= 0)
            break;
        if (!PQconsumeInput(_db))
            return false;
    }
    return !IsLost();
}

void PostgresStore::Connection::SetUpSession() {
    // A cloud save goes to the database in one send rather than in a dozen that each wait for the database to make
    // room. The system may grant less; the socket works either way.
    const int sendBuffer = SendBufferBytes;
    (void)::setsockopt(PQsocket(_db), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    if (PQsetnonblocking(_db, 1) != 0)
        throw StoreOutage(fmt::format("The backend store cannot set up its session: {}", PQerrorMessage(_db)));
    // Every statement here reads or writes a few rows by their keys. Compiling one costs tens of milliseconds,
    // which the planner spends once a plan's estimate passes its threshold: a board's count, planned while its
    // table of levels had no statistics, took 14 ms rather than 0.3. And each is planned once, when first run on
    // the session, for any values: left to itself, the planner plans again at every run a statement whose plan for
    // unknown values it expects to cost more than one for the values given, and a board's top ($1's rows, LIMIT $3)
    // is one such, planned at each read for the plan it would have kept, the same walk down the rank's index.
    const Result result = Exec("SET jit = off; SET plan_cache_mode = force_generic_plan");
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        throw StoreOutage(fmt::format("The backend store cannot set up its session: {}", PQerrorMessage(_db)));
}

void PostgresStore::Connection::Execute(const char* sql) {
    if (!PQpipelineStatus(_db)) {
        const Result result = Exec(sql);
        ++_roundTrips;
        Check(result.get(), PGRES_COMMAND_OK, "run a command");
        return;
    }
    if (!PQsendQueryParams(_db, sql, 0, nullptr, nullptr, nullptr, nullptr, 0))
        throw StoreOutage(fmt::format("The backend store failed to send a command: {}", PQerrorMessage(_db)));
    _owed.push_back(nullptr);
}

void PostgresStore::Connection::Abandon() {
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

void PostgresStore::Connection::BeginPipeline() {
    if (!PQenterPipelineMode(_db))
        throw StoreError(fmt::format("The backend store failed to start a pipeline: {}", PQerrorMessage(_db)));
    Execute("BEGIN");
}

void PostgresStore::Connection::EndPipeline(const char* sql) {
    if (sql)
        Execute(sql);
    struct Leave {
        PGconn* Db;
        ~Leave() { PQexitPipelineMode(Db); }
    } leave{_db};
    (void)Collect();
}

void PostgresStore::Connection::Check(const PGresult* result, ExecStatusType expected, std::string_view what) {
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == expected || (expected == PGRES_COMMAND_OK && status == PGRES_TUPLES_OK))
        return;
    const char* detail = result && *PQresultErrorMessage(result) ? PQresultErrorMessage(result) : PQerrorMessage(_db);
    const std::string message = fmt::format("The backend store failed to {}: {}", what, detail);
    if (IsRetryable(result))
        throw PostgresParts::RetryableError(message);
    if (IsOutage(result) || IsLost())
        throw StoreOutage(message);
    if (IsOutOfRoom(result))
        throw PostgresParts::OutOfRoom(message);
    throw StoreError(message);
}

Result PostgresStore::Connection::RunWith(const char* sql, ArgumentList arguments) {
    if (PQpipelineStatus(_db)) {
        SendWith(sql, arguments);
        return Collect();
    }
    const std::string& name = Prepared(sql);
    Result result = PQsendQueryPrepared(_db, name.c_str(), arguments.Count, arguments.Values, arguments.Lengths,
                                        arguments.Formats, _resultFormat)
                        ? Answer()
                        : Result();
    ++_roundTrips;
    Check(result.get(), PGRES_COMMAND_OK, "run a statement");
    return result;
}

void PostgresStore::Connection::DeferWith(const char* sql, ArgumentList arguments) {
    if (!PQpipelineStatus(_db)) {
        (void)RunWith(sql, arguments);
        return;
    }
    SendWith(sql, arguments);
}

const std::string& PostgresStore::Connection::Prepared(const char* sql) {
    auto [found, added] = _prepared.try_emplace(sql, fmt::format("s{}", _prepared.size()));
    if (added) {
        const Result prepared = PQsendPrepare(_db, found->second.c_str(), sql, 0, nullptr) ? Answer() : Result();
        if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
            _prepared.erase(found);
            Check(prepared.get(), PGRES_COMMAND_OK, "prepare a statement");
        }
    }
    return found->second;
}

void PostgresStore::Connection::SendWith(const char* sql, ArgumentList arguments) {
    auto [found, added] = _prepared.try_emplace(sql, fmt::format("s{}", _prepared.size()));
    if (added) {
        if (!PQsendPrepare(_db, found->second.c_str(), sql, 0, nullptr)) {
            _prepared.erase(found);
            throw StoreOutage(fmt::format("The backend store failed to prepare: {}", PQerrorMessage(_db)));
        }
        _owed.push_back(sql);
    }
    if (!PQsendQueryPrepared(_db, found->second.c_str(), arguments.Count, arguments.Values, arguments.Lengths,
                             arguments.Formats, _resultFormat))
        throw StoreOutage(fmt::format("The backend store failed to send a statement: {}", PQerrorMessage(_db)));
    _owed.push_back(nullptr);
}

Result PostgresStore::Connection::Collect() {
    Sync();
    return Read(std::exchange(_owed, {}));
}

bool PostgresStore::Connection::EnterPipelineAlone() {
    if (PQpipelineStatus(_db))
        return false;
    if (!PQenterPipelineMode(_db))
        throw StoreError(fmt::format("The backend store failed to start a pipeline: {}", PQerrorMessage(_db)));
    return true;
}

std::ptrdiff_t PostgresStore::Connection::OwedStatements() const {
    return std::ranges::count(_owed, nullptr);
}

std::vector<Result> PostgresStore::Connection::CollectEachAfter(std::ptrdiff_t skipped) {
    Sync();
    std::vector<Result> each;
    (void)Read(std::exchange(_owed, {}), &each);
    each.erase(each.begin(), each.begin() + skipped);
    return each;
}

void PostgresStore::Connection::Sync() {
    if (!PQpipelineSync(_db))
        throw StoreOutage(fmt::format("The backend store failed to send: {}", PQerrorMessage(_db)));
}

Result PostgresStore::Connection::Read(const std::vector<const char*>& owed, std::vector<Result>* each) {
    ++_roundTrips;
    Result last;
    Result failed;
    for (const char* prepared : owed) {
        Result result = Next();
        while (Next()) { // each statement's answer ends in a null
        }
        const bool ok = result && Succeeded(PQresultStatus(result.get()));
        if (!ok && prepared)
            _prepared.erase(prepared);
        if (!ok && !failed)
            failed = std::move(result);
        else if (each && !prepared)
            each->push_back(std::move(result));
        else
            last = std::move(result);
    }
    const Result sync = Next();
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC)
        throw StoreOutage(fmt::format("The backend store lost its pipeline: {}", PQerrorMessage(_db)));
    if (failed)
        Check(failed.get(), PGRES_COMMAND_OK, "run a statement");
    return last;
}

void PostgresStore::Connection::Flush() {
    // libpq asks that what the database sends meanwhile be read, so that neither end waits for the other.
    while (PQflush(_db) == 1) {
        pollfd wait{.fd = PQsocket(_db), .events = POLLIN | POLLOUT, .revents = 0};
        const int ready = ::poll(&wait, 1, PostgresParts::PollMilliseconds(Deadline));
        if (ready == 0)
            GiveUp();
        if (ready < 0 && errno != EINTR)
            return;
        if ((wait.revents & POLLIN) != 0 && !PQconsumeInput(_db))
            return;
    }
}

void PostgresStore::Connection::Await() {
    Flush();
    // A session that libpq found lost has no socket, and PQgetResult says so at once.
    while (PQisBusy(_db) && PQsocket(_db) >= 0) {
        pollfd wait{.fd = PQsocket(_db), .events = POLLIN, .revents = 0};
        const int ready = ::poll(&wait, 1, PostgresParts::PollMilliseconds(Deadline));
        if (ready == 0)
            GiveUp();
        if ((ready < 0 && errno != EINTR) || !PQconsumeInput(_db))
            return;
    }
}

Result PostgresStore::Connection::Next() {
    Await();
    return Result(PQgetResult(_db));
}

Result PostgresStore::Connection::Answer() {
    Result kept;
    while (Result result = Next())
        if (!kept || Succeeded(PQresultStatus(kept.get())))
            kept = std::move(result);
    return kept;
}

Result PostgresStore::Connection::Exec(const char* sql) {
    return PQsendQuery(_db, sql) ? Answer() : Result();
}

void PostgresStore::Connection::RequireWrites() const {
    if (!Writes)
        throw StoreError("The backend store was asked to write while reading");
}

std::string PostgresStore::Connection::Text(const Result& result, int row, int column) {
    return {PQgetvalue(result.get(), row, column), static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
}

std::int64_t PostgresStore::Connection::Number(const Result& result, int row, int column) {
    return std::stoll(Text(result, row, column));
}

std::optional<std::string> PostgresStore::Connection::OneText(const Result& result) {
    if (PQntuples(result.get()) == 0)
        return std::nullopt;
    return Text(result, 0, 0);
}

std::vector<StoredDocument> PostgresStore::Connection::Documents(const Result& result) {
    std::vector<StoredDocument> documents;
    const int rows = PQntuples(result.get());
    documents.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        documents.push_back({Text(result, row, 0), Text(result, row, 1)});
    return documents;
}

} // namespace brackwold
