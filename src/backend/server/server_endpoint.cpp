#include "backend/server/server_endpoint.h"

#include "backend/backend_server.h"
#include "backend/server/server_log.h"
#include "backend/server/server_settings.h"
#include "backend/store/full_database.h"
#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"
#include "base/crypto/entropy.h"
#include "base/files/disk_file_system.h"
#include "base/time/i_clock.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace brackwold {
namespace {

/// Jobs fall due and other nodes' changes arrive without a word from this node; this is how long they may wait.
constexpr auto PollPeriod = std::chrono::milliseconds(250);
/// The least time between two polls: under load, one poll takes the changes of many calls, and a listener hears them
/// no later for it than a frame of the game.
constexpr auto PollSpacing = std::chrono::milliseconds(10);
/// How often the node looks for due jobs (the hourly purge of deleted accounts, the services' own), on a thread of its
/// own: run inside a call, they would make one player's call wait for them.
constexpr auto JobCheckPeriod = std::chrono::seconds(1);
/// How often /ready asks the database, however often it is asked, and how often a node out of reach of it writes to
/// find its way back.
constexpr auto ReadyPeriod = std::chrono::seconds(1);
/// The job's row that the readiness probe writes.
constexpr const char* ReadinessProbe = "ready";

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
    std::optional<std::string> CallerAccount(std::string_view token) override { return _server.CallerAccount(token); }
    bool Issued(std::string_view token) override { return _server.Issued(token); }
    bool KnownLive(std::string_view token) override { return _server.KnownLive(token); }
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
    Impl(const ServerSettings& settings, const IClock& clock, OutageTimes outageTimes)
        : Clock(clock),
          Store(OpenStore(settings, clock, outageTimes)),
          Bundles(settings.Config.BundleFolder.empty()
                      ? nullptr
                      : std::make_unique<DiskFileSystem>(settings.Config.BundleFolder)),
          Server(clock, Entropy, *Store, settings.Config, Bundles.get()),
          Waking(Server, [this] { Wake(); }) {
        // The change channel skips the node's own notices: what the node commits, its jobs' changes among them,
        // wakes its poller from here. Set once the poller's lock and signal are there.
        if (Postgres)
            Postgres->OnOwnChange([this] { Wake(); });
        Server.RunJobsOnATimer();
    }

    /// PostgreSQL for a connection string; without one, as in the game, SQLite in the working folder.
    std::unique_ptr<IBackendStore> OpenStore(const ServerSettings& settings, const IClock& clock,
                                             OutageTimes outageTimes) {
        if (settings.Config.Database.empty()) {
            SqliteFolder = std::make_unique<DiskFileSystem>(std::filesystem::current_path());
            auto store = std::make_unique<SqliteStore>(*SqliteFolder, "backend.sqlite", clock, outageTimes);
            // The game's own store waits out a full disk; a node that cannot open its file at all does not start,
            // as one whose PostgreSQL cannot be reached does not.
            if (!store->OpeningFault().empty())
                throw std::runtime_error(fmt::format("the node cannot start: {}", store->OpeningFault()));
            return store;
        }
        const int connections = StoreConnections(settings);
        std::unique_ptr<PostgresStore> store;
        try {
            store =
                std::make_unique<PostgresStore>(settings.Config.Database, connections, outageTimes, SchemaUse::Migrate,
                                                std::chrono::seconds(settings.DatabaseAnswerSeconds));
        } catch (const FullDatabaseOutage& error) {
            throw FullDatabaseOutage(fmt::format("the node cannot start with {} connections to the database ({} and "
                                                 "its change channel's {}): {}",
                                                 connections + ChannelConnections, connections, ChannelConnections,
                                                 error.what()));
        }
        // Logged at every start, so that the operators can add up their nodes' against the database's max_connections.
        ServerLog("holding {} connections to the database and {} for its change channel (DatabaseConnections {})",
                  connections, ChannelConnections, settings.DatabaseConnections);
        Postgres = store.get();
        return store;
    }

    /// Under load most calls find a poll due already: they take no lock and wake nobody. The one that makes it due
    /// passes through the lock, so that the poller cannot miss it between its look at Due and its wait.
    void Wake() {
        if (Due.load(std::memory_order_relaxed) || Due.exchange(true))
            return;
        {
            const std::scoped_lock lock(Mutex);
        }
        Woken.notify_one();
    }

    void RunPoller() {
        while (!Stopping) {
            {
                std::unique_lock lock(Mutex);
                Woken.wait_for(lock, PollPeriod, [this] { return Due.load() || Stopping.load(); });
                Due = false;
            }
            if (Stopping)
                break;
            Server.Poll();
            std::unique_lock lock(Mutex);
            Stopped.wait_for(lock, PollSpacing, [this] { return Stopping.load(); });
        }
    }

    /// A spell in which writes were refused ends only with a write that goes through, and a node that a load balancer
    /// keeps out while it is not ready gets no call that would write: while the store is out of reach, the node writes
    /// a row of its own once a second. A refused one keeps the spell, as a game's would.
    void RunReadinessProbe() {
        while (!Stopping) {
            {
                std::unique_lock lock(Mutex);
                Stopped.wait_for(lock, ReadyPeriod, [this] { return Stopping.load(); });
            }
            if (Stopping || Store->Statistics().Reachable)
                continue;
            try {
                Store->Write([&](IStoreTransaction& transaction) {
                    transaction.SetJobRun(ReadinessProbe, Clock.UtcNow().ToUnixTimeMilliseconds());
                });
            } catch (const StoreError&) { // NOLINT(bugprone-empty-catch): the store tells of the spell
            }
        }
    }

    /// Runs the jobs as they fall due. The node ran those due at its start before it served.
    void RunJobs() {
        const StorePatience patience;
        for (;;) {
            {
                std::unique_lock lock(Mutex);
                if (Stopped.wait_for(lock, JobCheckPeriod, [this] { return Stopping.load(); }))
                    return;
            }
            try {
                Server.RunDueJobs();
            } catch (const std::exception&) {
                LogServerFault("the node's jobs");
            }
            try {
                Server.RefreshTokenKey();
            } catch (const StoreUnavailable&) { // NOLINT(bugprone-empty-catch): the store tells of its outage
            } catch (const std::exception&) {
                LogServerFault("the tokens' key");
            }
        }
    }

    /// Hears other nodes' changes on the store's channel. When the channel was lost, changes may have passed unheard,
    /// so every listener is sent its snapshot again.
    void RunChangeListener() {
        while (!Stopping) {
            try {
                const PostgresStore::Wake wake = Postgres->AwaitChange(PollPeriod);
                if (wake == PostgresStore::Wake::Reconnected)
                    Server.ResendAll();
                if (wake != PostgresStore::Wake::TimedOut)
                    Wake();
            } catch (const std::exception&) {
                LogServerFault("the database's change channel");
                std::this_thread::sleep_for(PollPeriod);
            }
        }
    }

    const IClock& Clock;
    SecureEntropy Entropy;
    std::unique_ptr<DiskFileSystem> SqliteFolder;
    PostgresStore* Postgres = nullptr;
    std::unique_ptr<IBackendStore> Store;
    std::unique_ptr<DiskFileSystem> Bundles;
    BackendServer Server;
    WakingEndpoint Waking;

    std::mutex Mutex;
    std::condition_variable Woken;
    /// Ends the pause between two polls only to stop: the calls of the pause are the next poll's.
    std::condition_variable Stopped;
    std::atomic<bool> Due = false;
    std::atomic<bool> Stopping = false;
    std::thread Poller;
    std::thread Jobs;
    std::thread ChangeListener;
    std::thread ReadinessProber;

    std::mutex ReadyMutex;
    std::optional<std::chrono::steady_clock::time_point> ReadyAsked;
    std::atomic<bool> WasReady = false;
};

ServerService::ServerService(const ServerSettings& settings, const IClock& clock, OutageTimes outageTimes)
    : _impl(std::make_unique<Impl>(settings, clock, outageTimes)) {
    // A key that cannot be used would refuse every sign-in and call while the node said that it serves. One that the
    // database cannot give for now is read at the first need, as the store tells of the outage.
    try {
        _impl->Server.ReadTokenKey();
    } catch (const TokenKeyUnusable& error) {
        throw std::runtime_error(fmt::format("the node cannot start: {}", error.what()));
    } catch (const StoreUnavailable&) { // NOLINT(bugprone-empty-catch): the store tells of its outage
    }
    // The jobs due at the start run before the node serves, as they ran in its first call before they had a thread.
    {
        const StorePatience patience;
        _impl->Server.RunDueJobs();
    }
    _impl->Poller = std::thread([impl = _impl.get()] { impl->RunPoller(); });
    _impl->ReadinessProber = std::thread([impl = _impl.get()] { impl->RunReadinessProbe(); });
    _impl->Jobs = std::thread([impl = _impl.get()] { impl->RunJobs(); });
    if (_impl->Postgres)
        _impl->ChangeListener = std::thread([impl = _impl.get()] { impl->RunChangeListener(); });
}

ServerService::~ServerService() {
    {
        const std::scoped_lock lock(_impl->Mutex);
        _impl->Stopping = true;
    }
    _impl->Woken.notify_all();
    _impl->Stopped.notify_all();
    _impl->Poller.join();
    _impl->ReadinessProber.join();
    _impl->Jobs.join();
    if (_impl->ChangeListener.joinable())
        _impl->ChangeListener.join();
}

IBackendEndpoint& ServerService::Endpoint() {
    return _impl->Waking;
}

bool ServerService::Ready() {
    Impl& impl = *_impl;
    // While an outage lasts the node asks nothing: its readiness probe writes meanwhile. Nor does a probe wait for the
    // database with another that asks it, for as long as a call may.
    if (!impl.Store->Statistics().Reachable)
        return false;
    const std::unique_lock lock(impl.ReadyMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return impl.WasReady && impl.Store->Statistics().Reachable;
    const auto now = std::chrono::steady_clock::now();
    // An outage that a call met since the last read counts at once.
    if (impl.ReadyAsked && now - *impl.ReadyAsked < ReadyPeriod)
        return impl.WasReady && impl.Store->Statistics().Reachable;
    impl.ReadyAsked = now;
    try {
        // Any row will do; the job's table is the smallest.
        impl.Store->Read([](IStoreTransaction& transaction) { (void)transaction.JobRun("ready"); });
        impl.WasReady = true;
    } catch (const StoreError&) {
        impl.WasReady = false;
    }
    // A file that another process holds still answers reads, while every write waits for it. Nor is a read that went
    // through a sign that an outage is over: while other clients keep the database full, a connection of the node may
    // get a session for a moment, and a balancer would see the node come and go with each. This follows the store's
    // outage, which ends only once the node has held its database for a while: a balancer sees it once each way.
    return impl.WasReady && impl.Store->Statistics().Reachable;
}

StoreStatistics ServerService::StoreCounts() const {
    return _impl->Store->Statistics();
}

double ServerService::ListenersLagSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _impl->Server.CaughtUp()).count();
}

TelemetryCounts ServerService::TelemetryTaken() const {
    return _impl->Server.TelemetryTaken();
}

SharedTokenSeal::Changes ServerService::TokenKeyChanges() const {
    return _impl->Server.TokenKeyChanges();
}

OrderedDictionary<std::string, std::string> ServerService::RemoteValues() const {
    return _impl->Server.RemoteValues();
}

} // namespace brackwold
