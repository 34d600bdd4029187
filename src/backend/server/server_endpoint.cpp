#include "backend/server/server_endpoint.h"

#include "backend/backend_server.h"
#include "backend/server/server_log.h"
#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

namespace brackwold {
namespace {

constexpr std::string_view SqlitePrefix = "sqlite:";
/// Jobs fall due and other nodes' changes arrive without a word from this node; this is how long they may wait.
constexpr auto PollPeriod = std::chrono::milliseconds(250);
constexpr auto ReconnectPause = std::chrono::milliseconds(500);

/// Wakes the poller after everything that may change what a listener sees, or give one its first snapshot.
class WakingEndpoint final : public IBackendEndpoint {
public:
    WakingEndpoint(BackendServer& server, std::function<void()> wake) : _server(server), _wake(std::move(wake)) {}

    SignInAnswer SignIn(const SignInRequest& request) override {
        return Waking([&] { return _server.SignIn(request); });
    }
    SignInAnswer Link(std::string_view token, const SignInRequest& request) override {
        return Waking([&] { return _server.Link(token, request); });
    }
    SignInAnswer Unlink(std::string_view token, std::string_view provider) override {
        return Waking([&] { return _server.Unlink(token, provider); });
    }
    std::optional<SignInAnswer> Reload(std::string_view token) override { return _server.Reload(token); }
    void SignOut(std::string_view token) override {
        Waking([&] {
            _server.SignOut(token);
            return 0;
        });
    }
    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        return Waking([&] { return _server.Call(function, request, token); });
    }
    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override {
        if (request.Verb == DatabaseVerb::Get)
            return _server.Database(request, token);
        return Waking([&] { return _server.Database(request, token); });
    }
    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override {
        return _server.GetDocument(path, token);
    }
    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        return Waking([&] { return _server.Listen(target, token, std::move(sink)); });
    }
    void Unlisten(ListenId id) override { _server.Unlisten(id); }
    std::optional<std::string> Bundle(std::string_view uri) override { return _server.Bundle(uri); }

private:
    /// Wakes on a refusal too: a refused call may still have ended a sign-in.
    template <typename Action>
    std::invoke_result_t<Action> Waking(Action action) {
        struct Wake {
            const std::function<void()>& Function;
            ~Wake() { Function(); }
        } wake{_wake};
        return action();
    }

    BackendServer& _server;
    std::function<void()> _wake;
};

} // namespace

struct ServerService::Impl {
    Impl(const ServerSettings& settings, const IClock& clock)
        : Settings(settings),
          Clock(clock),
          Store(OpenStore(settings, clock)),
          Bundles(settings.Config.BundleFolder.empty()
                      ? nullptr
                      : std::make_unique<DiskFileSystem>(settings.Config.BundleFolder)),
          Server(clock, Entropy, *Store, settings.Config, Bundles.get()),
          Waking(Server, [this] { Wake(); }) {}

    std::unique_ptr<IBackendStore> OpenStore(const ServerSettings& settings, const IClock& clock) {
        const std::string& database = settings.Database;
        if (database.starts_with(SqlitePrefix)) {
            const std::filesystem::path path = database.substr(SqlitePrefix.size());
            SqliteFolder = std::make_unique<DiskFileSystem>(path.has_parent_path() ? path.parent_path() : ".");
            return std::make_unique<SqliteStore>(*SqliteFolder, path.filename().string(), clock);
        }
        IsPostgres = true;
        const int connections =
            settings.Threads > 0 ? settings.Threads + 2 : static_cast<int>(std::thread::hardware_concurrency()) + 2;
        return std::make_unique<PostgresStore>(database, connections);
    }

    void Wake() {
        {
            const std::scoped_lock lock(Mutex);
            Due = true;
        }
        Woken.notify_one();
    }

    void RunPoller() {
        while (!Stopping) {
            {
                std::unique_lock lock(Mutex);
                Woken.wait_for(lock, PollPeriod, [this] { return Due || Stopping; });
                Due = false;
            }
            if (!Stopping)
                Server.Poll();
        }
    }

    /// Hears the store's announcements on its own connection, and connects again when it drops; until then the
    /// periodic poll and the change feed keep listeners current, and the first poll after it reads all it missed.
    void RunChangeListener() {
        while (!Stopping) {
            PGconn* connection = PQconnectdb(Settings.Database.c_str());
            PGresult* result = nullptr;
            if (PQstatus(connection) == CONNECTION_OK)
                result = PQexec(connection, fmt::format("LISTEN {}", PostgresStore::ChangeChannel).c_str());
            const bool listening = result && PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
            if (listening) {
                {
                    const std::scoped_lock lock(Mutex);
                    ChangeConnection = connection;
                }
                Wake();
                Hear(connection);
                const std::scoped_lock lock(Mutex);
                ChangeConnection = nullptr;
            }
            PQfinish(connection);
            if (!Stopping && !listening)
                ServerLog("the database's change announcements are out of reach; trying again");
            std::unique_lock lock(Mutex);
            Woken.wait_for(lock, ReconnectPause, [this] { return Stopping.load(); });
        }
    }

    void Hear(PGconn* connection) {
        while (!Stopping) {
            pollfd socket{.fd = PQsocket(connection), .events = POLLIN};
            if (socket.fd < 0 || ::poll(&socket, 1, 200) < 0)
                return;
            if (!PQconsumeInput(connection) || PQstatus(connection) != CONNECTION_OK)
                return;
            bool heard = false;
            while (PGnotify* notice = PQnotifies(connection)) {
                heard = true;
                PQfreemem(notice);
            }
            if (heard)
                Wake();
        }
    }

    const ServerSettings& Settings;
    const IClock& Clock;
    SecureEntropy Entropy;
    std::unique_ptr<DiskFileSystem> SqliteFolder;
    bool IsPostgres = false;
    std::unique_ptr<IBackendStore> Store;
    std::unique_ptr<DiskFileSystem> Bundles;
    BackendServer Server;
    WakingEndpoint Waking;

    std::mutex Mutex;
    std::condition_variable Woken;
    bool Due = false;
    std::atomic<bool> Stopping = false;
    PGconn* ChangeConnection = nullptr;
    std::thread Poller;
    std::thread ChangeListener;
};

ServerService::ServerService(const ServerSettings& settings, const IClock& clock)
    : _impl(std::make_unique<Impl>(settings, clock)) {
    _impl->Poller = std::thread([impl = _impl.get()] { impl->RunPoller(); });
    if (_impl->IsPostgres)
        _impl->ChangeListener = std::thread([impl = _impl.get()] { impl->RunChangeListener(); });
}

ServerService::~ServerService() {
    {
        const std::scoped_lock lock(_impl->Mutex);
        _impl->Stopping = true;
    }
    _impl->Woken.notify_all();
    _impl->Poller.join();
    if (_impl->ChangeListener.joinable())
        _impl->ChangeListener.join();
}

IBackendEndpoint& ServerService::Endpoint() {
    return _impl->Waking;
}

OrderedDictionary<std::string, std::string> ServerService::RemoteValues() const {
    return _impl->Server.RemoteValues();
}

void ServerService::DropChangeConnection() {
    const std::scoped_lock lock(_impl->Mutex);
    if (_impl->ChangeConnection)
        ::shutdown(PQsocket(_impl->ChangeConnection), SHUT_RDWR);
}

} // namespace brackwold
