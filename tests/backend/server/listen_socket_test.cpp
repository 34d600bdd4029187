// The game's listening socket against a stand-in for a node, which answers each upgrade as a test has it: in ways that
// a real node meets only now and then, at the edge of its timers or of a network's.

#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;
using Clock = std::chrono::steady_clock;

/// How the stand-in answers every WebSocket upgrade.
enum class Answer {
    /// 503 with Retry-After: 1, as a full node.
    Decline,
    /// Takes it, and closes it at once as WebSockets close, with the whole handshake.
    CloseWhole,
    /// Takes it, sends its close frame, and resets the connection once the client has answered it.
    CloseThenResetAfterTheAnswer,
    /// Takes it, sends its close frame, and resets the connection at once.
    CloseThenReset,
};

class ListenStandIn {
public:
    explicit ListenStandIn(Answer answer) : _answer(answer) {
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }
    ~ListenStandIn() {
        _io.stop();
        _thread.join();
    }
    ListenStandIn(const ListenStandIn&) = delete;
    ListenStandIn& operator=(const ListenStandIn&) = delete;

    BackendUrl Url() const {
        return BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", _acceptor.local_endpoint().port()));
    }

    /// When the upgrades came, once there are so many or the time has passed.
    std::vector<Clock::time_point> AwaitUpgrades(std::size_t count, std::chrono::milliseconds within) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, within, [&] { return _upgrades.size() >= count; });
        return _upgrades;
    }

private:
    struct Peer {
        explicit Peer(tcp::socket socket) : Socket(std::move(socket)) {}
        websocket::stream<tcp::socket> Socket;
        beast::flat_buffer Buffer;
        http::request<http::string_body> Upgrade;
        http::response<http::string_body> Declined;
        std::array<char, 64> Answer{};
    };

    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error)
                return;
            Peer& peer = *_peers.emplace_back(std::make_unique<Peer>(std::move(socket)));
            http::async_read(peer.Socket.next_layer(), peer.Buffer, peer.Upgrade,
                             [this, &peer](beast::error_code read, std::size_t) {
                                 if (!read)
                                     Upgraded(peer);
                             });
            Accept();
        });
    }

    void Upgraded(Peer& peer) {
        {
            const std::scoped_lock lock(_mutex);
            _upgrades.push_back(Clock::now());
        }
        _changed.notify_all();
        if (_answer == Answer::Decline) {
            peer.Declined = {http::status::service_unavailable, 11};
            peer.Declined.set(http::field::retry_after, "1");
            peer.Declined.prepare_payload();
            return http::async_write(peer.Socket.next_layer(), peer.Declined,
                                     [&peer](beast::error_code, std::size_t) { peer.Socket.next_layer().close(); });
        }
        peer.Socket.async_accept(peer.Upgrade, [this, &peer](beast::error_code error) {
            if (!error)
                Dismiss(peer);
        });
    }

    /// Closes the WebSocket as a node does one that holds no listener, and ends it as the case has it.
    void Dismiss(Peer& peer) {
        if (_answer == Answer::CloseWhole)
            return peer.Socket.async_close(websocket::close_reason(websocket::close_code::normal, "no listener"),
                                           [](beast::error_code) {});
        // Code 1000 and its reason, unmasked as a node's frames are.
        static const std::string closeFrame = std::string{'\x88', '\x0d', '\x03', '\xe8'} + "no listener";
        net::async_write(peer.Socket.next_layer(), net::buffer(closeFrame),
                         [this, &peer](beast::error_code, std::size_t) {
                             if (_answer == Answer::CloseThenReset)
                                 return Reset(peer);
                             peer.Socket.next_layer().async_read_some(
                                 net::buffer(peer.Answer), [&peer](beast::error_code, std::size_t) { Reset(peer); });
                         });
    }

    static void Reset(Peer& peer) {
        beast::error_code ignored;
        (void)peer.Socket.next_layer().set_option(net::socket_base::linger(true, 0), ignored);
        (void)peer.Socket.next_layer().close(ignored);
    }

    const Answer _answer;
    net::io_context _io;
    tcp::acceptor _acceptor{_io, {net::ip::make_address("127.0.0.1"), 0}};
    std::vector<std::unique_ptr<Peer>> _peers;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Clock::time_point> _upgrades;
    std::thread _thread;
};

// A node's close frame is its word that the socket held nothing it wanted, whatever ends the connection after it: the
// game connects again only when it has a listener to send, not at once.
TEST(ListenSocketTest, ANodesCloseFrameIsItsWordHoweverTheConnectionEndsAfterIt) {
    struct Case {
        const char* Name;
        Answer Ending;
    };
    for (const Case& test : {Case{"the whole handshake", Answer::CloseWhole},
                             Case{"a reset after the client's answer", Answer::CloseThenResetAfterTheAnswer},
                             Case{"a reset at once", Answer::CloseThenReset}}) {
        SCOPED_TRACE(test.Name);
        ListenStandIn node(test.Ending);
        const ListenSocket game(node.Url(), [](const Wire::SnapshotMessage&) {}, [] {});
        ASSERT_EQ(node.AwaitUpgrades(1, 5s).size(), 1u);
        // The socket's first pause is a tenth of a second.
        EXPECT_EQ(node.AwaitUpgrades(2, 600ms).size(), 1u) << "it connected again with nothing to send";
    }
}

// Games that a full node declined together ask again once its Retry-After has passed, each up to a fifth of it later
// at random, rather than all in the same instant.
TEST(ListenSocketTest, GamesThatAFullNodeDeclinedTogetherAskAgainSpreadOverAFifthOfItsRetryAfter) {
    constexpr std::size_t games = 16;
    ListenStandIn node(Answer::Decline);
    std::vector<std::unique_ptr<ListenSocket>> declined;
    declined.reserve(games);
    for (std::size_t g = 0; g < games; ++g)
        declined.push_back(std::make_unique<ListenSocket>(node.Url(), [](const Wire::SnapshotMessage&) {}, [] {}));
    const std::vector<Clock::time_point> upgrades = node.AwaitUpgrades(2 * games, 10s);
    declined.clear();
    ASSERT_GE(upgrades.size(), 2 * games);
    const auto first = upgrades.begin();
    const auto second = first + games;
    ASSERT_LT(*std::prev(second) - *first, 500ms) << "the games did not ask together";
    EXPECT_GE(*second - *first, 1s) << "one asked again before the Retry-After";
    // Sixteen draws over a fifth of a second all fall within 40 ms of each other once in two billion times.
    EXPECT_GE(*std::prev(second + games) - *second, 40ms) << "they asked again in the same instant";
    EXPECT_LE(*std::prev(second + games) - *std::prev(second), 1200ms + 300ms) << "one waited past its spread";
}

} // namespace
} // namespace brackwold
