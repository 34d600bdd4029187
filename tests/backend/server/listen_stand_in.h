#pragma once

// A stand-in for a node's listening endpoint, which answers each WebSocket upgrade as a test has it: in ways that a
// real node meets only now and then, at the edge of its timers or of a network's.

#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brackwold {

class ListenStandIn {
public:
    using Clock = std::chrono::steady_clock;

    /// How it answers every WebSocket upgrade.
    enum class Answer {
        /// 503 with Retry-After: 1, as a full node.
        Decline,
        /// Takes it, and then sends nothing more and reads nothing, not even a ping: a node whose host went away, or a
        /// connection that the network dropped without a word.
        FallSilent,
        /// Takes it, and closes it at once as WebSockets close, with the whole handshake.
        CloseWhole,
        /// Takes it, sends its close frame, and resets the connection once the client has answered it.
        CloseThenResetAfterTheAnswer,
        /// Takes it, sends its close frame, and resets the connection at once.
        CloseThenReset,
    };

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
    using Tcp = net_streams::tcp;
    using ErrorCode = net_streams::beast::error_code;

    struct Peer {
        explicit Peer(Tcp::socket socket) : Socket(std::move(socket)) {}
        net_streams::websocket::stream<Tcp::socket> Socket;
        net_streams::beast::flat_buffer Buffer;
        net_streams::http::request<net_streams::http::string_body> Upgrade;
        net_streams::http::response<net_streams::http::string_body> Declined;
        /// The client's answer to the close.
        std::array<char, 64> Heard{};
    };

    void Accept() {
        _acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
            if (error)
                return;
            Peer& peer = *_peers.emplace_back(std::make_unique<Peer>(std::move(socket)));
            net_streams::http::async_read(peer.Socket.next_layer(), peer.Buffer, peer.Upgrade,
                                          [this, &peer](ErrorCode read, std::size_t) {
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
            peer.Declined = {net_streams::http::status::service_unavailable, 11};
            peer.Declined.set(net_streams::http::field::retry_after, "1");
            peer.Declined.prepare_payload();
            return net_streams::http::async_write(
                peer.Socket.next_layer(), peer.Declined,
                [&peer](ErrorCode, std::size_t) { peer.Socket.next_layer().close(); });
        }
        peer.Socket.async_accept(peer.Upgrade, [this, &peer](ErrorCode error) {
            if (!error && _answer != Answer::FallSilent)
                Dismiss(peer);
        });
    }

    /// Closes the WebSocket as a node does one that holds no listener, and ends it as the case has it.
    void Dismiss(Peer& peer) {
        namespace websocket = net_streams::websocket;
        if (_answer == Answer::CloseWhole)
            return peer.Socket.async_close(websocket::close_reason(websocket::close_code::normal, "no listener"),
                                           [](ErrorCode) {});
        // Code 1000 and its reason, unmasked as a node's frames are.
        static const std::string closeFrame = std::string{'\x88', '\x0d', '\x03', '\xe8'} + "no listener";
        net_streams::net::async_write(
            peer.Socket.next_layer(), net_streams::net::buffer(closeFrame), [this, &peer](ErrorCode, std::size_t) {
                if (_answer == Answer::CloseThenReset)
                    return Reset(peer);
                peer.Socket.next_layer().async_read_some(net_streams::net::buffer(peer.Heard),
                                                         [&peer](ErrorCode, std::size_t) { Reset(peer); });
            });
    }

    static void Reset(Peer& peer) {
        ErrorCode ignored;
        (void)peer.Socket.next_layer().set_option(net_streams::net::socket_base::linger(true, 0), ignored);
        (void)peer.Socket.next_layer().close(ignored);
    }

    const Answer _answer;
    net_streams::net::io_context _io;
    Tcp::acceptor _acceptor{_io, {net_streams::net::ip::make_address("127.0.0.1"), 0}};
    std::vector<std::unique_ptr<Peer>> _peers;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Clock::time_point> _upgrades;
    std::thread _thread;
};

} // namespace brackwold
