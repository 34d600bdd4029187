#include "backend/store/postgres_parts.h"
#include "backend/store/postgres_store.h"

#include <poll.h>

namespace brackwold {

using PostgresParts::Result;

PostgresStore::Wake PostgresStore::AwaitChange(std::chrono::milliseconds timeout) {
    bool reconnected = false;
    if (!_listening || PQstatus(_listening->Db) != CONNECTION_OK) {
        _listens = false;
        const bool wasListening = _listening != nullptr;
        _listening = std::make_unique<ListenConnection>();
        _listening->Db = PostgresParts::Connect(_connectionString);
        if (PQstatus(_listening->Db) != CONNECTION_OK) {
            const PostgresParts::ConnectFailure failure = PostgresParts::FailureOf(_listening->Db);
            _listenFull.Failed(failure.What, failure.Full);
            _listening.reset();
            std::this_thread::sleep_for(timeout);
            return Wake::TimedOut;
        }
        Result result(PQexec(_listening->Db, fmt::format("LISTEN {}", ChangeChannel).c_str()));
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
            _listening.reset();
            return Wake::TimedOut;
        }
        reconnected = wasListening;
        _listens = true;
        _listenFull.Connected();
    }
    // This store's own notices are no news: its node knows of the changes it made when it makes them. The
    // announcer names its process before its first notice.
    const auto heard = [&] {
        bool any = false;
        const int own = _announcer->BackendPid();
        while (PGnotify* notify = PQnotifies(_listening->Db)) {
            any = any || notify->be_pid != own;
            PQfreemem(notify);
        }
        return any;
    };
    if (reconnected)
        return Wake::Reconnected;
    if (PQconsumeInput(_listening->Db) && heard())
        return Wake::Changed;
    pollfd socket{PQsocket(_listening->Db), POLLIN, 0};
    if (::poll(&socket, 1, static_cast<int>(timeout.count())) <= 0)
        return Wake::TimedOut;
    if (!PQconsumeInput(_listening->Db)) {
        // Lost: the next wait connects again and says so.
        _listens = false;
        return Wake::TimedOut;
    }
    return heard() ? Wake::Changed : Wake::TimedOut;
}

} // namespace brackwold
