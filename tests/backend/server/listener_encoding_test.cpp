#include "backend/server/http_client.h"
#include "backend/server/http_server.h"
#include "backend/server/server_endpoint.h"
#include "base/records/serialization.h"
#include "base/time/system_clock.h"
#include "tests/backend/server/snapshots.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

/// Stands between the service and the node's transport and keeps, for every snapshot of a value that the transport
/// was handed, the encoding that it made of the value for its frame.
class Encodings final : public ForwardingEndpoint {
public:
    explicit Encodings(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        return Service().Listen(target, token, [this, sink = std::move(sink)](const ListenSnapshot& snapshot) {
            sink(snapshot);
            if (!snapshot.Json)
                return;
            const std::scoped_lock lock(_mutex);
            // Kept, so that no later encoding can take the address of a former one.
            _made.push_back(snapshot.Encoded);
            _changed.notify_all();
        });
    }

    /// The encodings of the next so many snapshots, each once; the frames may reach their clients before the
    /// transport has returned.
    std::set<const std::string*> Take(std::size_t snapshots) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, 5s, [&] { return _made.size() >= snapshots; });
        EXPECT_EQ(_made.size(), snapshots);
        std::set<const std::string*> distinct;
        for (const auto& encoding : _made)
            distinct.insert(encoding.get());
        _kept.insert(_kept.end(), _made.begin(), _made.end());
        _made.clear();
        return distinct;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::shared_ptr<const std::string>> _made;
    std::vector<std::shared_ptr<const std::string>> _kept;
};

// The listeners of one value hear each change of it as frames around one encoding of it, however many they are and
// on however many WebSockets: a node that encoded it again for each would send the same bytes at the cost of as many
// encodings, which thousands of listeners of the global inbox make seconds.
TEST(ListenerEncodingTest, OneChangeIsEncodedOnceForEveryListenerOfIt) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    ServerSettings settings;
    settings.Port = 0;
    settings.Threads = 2;
    settings.Config.Database = database.Connection();
    const SystemClock clock;
    ServerService service(settings, clock);
    Encodings encodings(service.Endpoint());
    HttpServer server(encodings, settings);
    server.Start();
    const BackendUrl url = BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", server.Port()));
    HttpClientConnection client(url);
    const HttpReply signedIn =
        client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", std::string(64, 'p')}, Wire::Format));
    ThrowIfRefused(signedIn);
    const auto player = ParseRecord<SignInAnswer>(signedIn.Body, Wire::Format);
    const std::string path = "production/cloudSave/" + player.UserId + "/Savegame";
    const auto save = [&](int round) {
        ThrowIfRefused(
            client.Send("POST", fmt::format("{}?verb=Set&path={}", Wire::Database, path), player.Token,
                        fmt::format(R"({{"Metadata":{{"SavegameId":"s{}"}},"SavegameJsonString":"\"x\""}})", round)));
    };
    save(0);

    constexpr int Sockets = 2, ListenersEach = 8;
    Snapshots heard;
    std::atomic<int> connected = 0;
    std::vector<std::unique_ptr<ListenSocket>> sockets;
    sockets.reserve(Sockets);
    for (int s = 0; s < Sockets; ++s)
        sockets.push_back(std::make_unique<ListenSocket>(
            url, [&](const Wire::SnapshotMessage& message) { heard.Add(message); }, [&] { ++connected; }));
    while (connected < Sockets)
        std::this_thread::sleep_for(5ms);
    for (const auto& socket : sockets)
        for (int id = 1; id <= ListenersEach; ++id)
            socket->Send({.Id = id, .Token = player.Token, .Target = {.Path = path}});
    constexpr std::size_t Listeners = Sockets * ListenersEach;
    ASSERT_EQ(heard.AwaitCount(Listeners).size(), Listeners);
    encodings.Take(Listeners);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        save(round);
        ASSERT_EQ(heard.AwaitCount(Listeners * (round + 1)).size(), Listeners * (round + 1));
        const std::set<const std::string*> made = encodings.Take(Listeners);
        EXPECT_EQ(made.size(), 1U) << "encodings of one change";
        EXPECT_FALSE(made.contains(nullptr)) << "a frame that the transport encoded apart";
    }
}

} // namespace
} // namespace brackwold
