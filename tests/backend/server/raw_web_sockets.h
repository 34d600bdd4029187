#pragma once

// Connections to a node that a test drives by hand, from a loopback address of its choice: unlike the game's client,
// they never connect again, so a test sees which ones the node closed.

#include "backend/server/beast_streams.h"
#include "backend/server/wire.h"
#include "base/records/serialization.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace brackwold {

using RawWebSocket = net_streams::websocket::stream<net_streams::tcp::socket>;

inline net_streams::tcp::socket ConnectFrom(net_streams::net::io_context& io, const char* from, int port) {
    using namespace net_streams;
    tcp::socket socket(io);
    socket.open(tcp::v4());
    socket.bind({net::ip::make_address(from), 0});
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    return socket;
}

/// The answer to a request sent on the socket, with its host and length set; none when the node closed it first.
inline std::optional<net_streams::http::response<net_streams::http::string_body>>
AskOn(net_streams::tcp::socket& socket, net_streams::http::request<net_streams::http::string_body> request) {
    using namespace net_streams;
    request.set(http::field::host, "x");
    request.prepare_payload();
    beast::error_code error;
    http::write(socket, request, error);
    beast::flat_buffer buffer;
    http::response<http::string_body> answer;
    http::read(socket, buffer, answer, error);
    if (error)
        return std::nullopt;
    return answer;
}

/// A WebSocket from the address that has sent nothing yet.
inline std::unique_ptr<RawWebSocket> UpgradeFrom(net_streams::net::io_context& io, const char* from, int port) {
    auto socket = std::make_unique<RawWebSocket>(ConnectFrom(io, from, port));
    socket->handshake("127.0.0.1", std::string(Wire::Listen));
    return socket;
}

/// Sends a listener on the socket and reads the node's next message, its first snapshot or its refusal.
inline Wire::SnapshotMessage ListenOn(RawWebSocket& socket, const Wire::ListenMessage& listen) {
    socket.write(net_streams::net::buffer(Serialize(listen, Wire::Format)));
    net_streams::beast::flat_buffer buffer;
    socket.read(buffer);
    return ParseRecord<Wire::SnapshotMessage>(net_streams::beast::buffers_to_string(buffer.data()), Wire::Format);
}

/// Whether the node closes the connection within the time, having sent nothing.
inline bool ClosedWithin(net_streams::tcp::socket& socket, std::chrono::milliseconds time) {
    using namespace net_streams;
    socket.non_blocking(true);
    const auto end = std::chrono::steady_clock::now() + time;
    std::array<char, 64> buffer{};
    while (std::chrono::steady_clock::now() < end) {
        beast::error_code error;
        const std::size_t read = socket.read_some(net::buffer(buffer), error);
        if (error != net::error::would_block)
            return read == 0 && (error == net::error::eof || error == net::error::connection_reset);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// How long until the node ends the connection, whatever it sent before that (a ping, a close): none when it is still
/// open after the time. Nothing is answered meanwhile.
inline std::optional<std::chrono::milliseconds> EndsWithin(net_streams::tcp::socket& socket,
                                                           std::chrono::milliseconds time) {
    using namespace net_streams;
    socket.non_blocking(true);
    const auto start = std::chrono::steady_clock::now();
    std::array<char, 256> buffer{};
    while (std::chrono::steady_clock::now() - start < time) {
        beast::error_code error;
        socket.read_some(net::buffer(buffer), error);
        if (error == net::error::would_block)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        else if (error)
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
    return std::nullopt;
}

} // namespace brackwold
