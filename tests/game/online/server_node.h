#pragma once

#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "base/time/system_clock.h"
#include "tests/game/game_fixture.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brackwold {

class IStoreTransaction;

/// The wall clock, moved on by as much as a test asks: a node's days can pass while its answers keep real time.
class MovableClock final : public IClock {
public:
    DateTimeOffset UtcNow() const override { return _system.UtcNow() + TimeSpan::FromTicks(_ahead.load()); }
    TimeSpan LocalOffsetAt(DateTimeOffset instant) const override { return _system.LocalOffsetAt(instant); }
    void MoveOn(TimeSpan span) { _ahead += span.Ticks(); }

private:
    SystemClock _system;
    std::atomic<std::int64_t> _ahead{0};
};

/// A node of the shared server, in a folder of its own that is the working folder while it lives, on SQLite there or on
/// a PostgreSQL database. It can go down and come back on its port, as a server's outage would.
class ServerNode {
public:
    /// What stands between the service and the node's HTTP server, as a network that drops answers or a node that
    /// dies would; it is given the service, and lives as long as the node.
    using FrontFactory = std::function<std::unique_ptr<IBackendEndpoint>(IBackendEndpoint& service)>;

    struct Options {
        /// Names the node's folder.
        std::string Name;
        /// None for the service itself.
        FrontFactory Front;
        /// A node that is down at the start keeps a port of its own all the same.
        bool IsUp = true;
        /// Serves the game's baked bundles, which schedule entries name.
        bool ServesBundles = false;
        /// Runs the game's own service's weekly league events.
        bool RunsLeagueEvents = false;
        /// Schedule entries held from the start, by feature key: the bundle that each names.
        std::vector<std::pair<std::string, std::string>> DefaultSchedules;
        /// Checks the receipts that the sample store signs with this key, as the operators' setting does; without
        /// one every purchase waits.
        std::string StoreSigningKey;
        /// A PostgreSQL connection string; none for SQLite in the node's folder.
        std::string Database;
        /// At most this many of the game's seconds a second of the wall clock, for a long script whose steps wait
        /// for the node's answers in the game's seconds alone; 0 for as fast as the game can.
        float GameSecondsPerWallSecond = 0;
    };

    explicit ServerNode(Options options);
    ~ServerNode();
    ServerNode(const ServerNode&) = delete;
    ServerNode& operator=(const ServerNode&) = delete;

    std::string Url() const;
    void Down();
    void Up();
    /// Moves the node's clock on, as the days of an event's end would.
    void MoveClock(TimeSpan span) { _clock.MoveOn(span); }

    /// Posts a message as the operators' tool does, into the node's database: a global one for every player, or a
    /// personal one to a player's id.
    void Post(const std::string& json, const std::string& environment, std::optional<std::string> to = std::nullopt);
    /// Writes into the node's database, as another player's calls would have.
    void WriteStore(const std::function<void(IStoreTransaction&)>& write);

    /// What stands in front of the service, of the type that Options::Front made.
    template <typename T>
    T& FrontAs() const {
        return static_cast<T&>(*_front);
    }

private:
    std::filesystem::path _workingFolder;
    std::filesystem::path _folder;
    MovableClock _clock;
    ServerSettings _settings;
    std::optional<ServerService> _service;
    std::unique_ptr<IBackendEndpoint> _front;
    std::optional<HttpServer> _server;
    /// Holds the port while the node is down.
    int _placeholder = -1;
};

/// The real game against a ServerNode, as by `--backend`. The node answers on threads of its own, in real time, while
/// the game's frames run as fast as they can: on a loaded machine an answer can take longer than many seconds of
/// frames. So whatever waits for the node spreads the game's seconds over the wall clock too.
class ServerNodeGameTest : protected ServerNode, public GameTest {
protected:
    explicit ServerNodeGameTest(Options options)
        : ServerNode(options),
          GameTest({.BackendUrl = Url(),
                    .GameSecondsPerWallSecond = options.GameSecondsPerWallSecond,
                    .StoreSigningKey = options.StoreSigningKey}) {}

    /// Waits for what an answer of the node brings: the game's seconds, spread over five of the wall clock at least.
    void WaitForTheNode(const std::function<bool()>& condition, std::string_view what, float seconds = PatienceSeconds);
    /// Lets the game's seconds pass, and at least as many of the wall clock: time for an answer that must change
    /// nothing to arrive.
    void WaitWithTheNode(float seconds);

    bool IsSignedIn() const;
    /// Signed in, with the account's social document at hand.
    void WaitForTheSignIn();
    /// The environment that the game's calls name, and so the operators' messages for it.
    std::string Environment() const;
    /// In milliseconds since 1970, a day after both the game's clock and the node's.
    std::int64_t Tomorrow() const;
};

} // namespace brackwold
