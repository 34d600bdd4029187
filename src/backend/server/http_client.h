#pragma once

#include "backend/server/wire.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brackwold {

/// Where a node of the shared server answers: http://host:port or https://host:port, an IPv6 host in brackets.
struct BackendUrl {
    bool Tls = false;
    /// A name or an address, an IPv6 address without its brackets.
    std::string Host;
    std::string Port;

    /// Throws std::invalid_argument for anything else, an IPv6 address outside brackets among it.
    static BackendUrl Parse(std::string_view url);
    /// host:port, as a WebSocket's handshake names its node.
    std::string Authority() const;
    /// The URL that Parse reads back.
    std::string Text() const;
};

struct HttpReply {
    int Status = 0;
    std::string Body;
    /// The Retry-After header in seconds, as a node writes it; 0 without one, or with a date.
    int RetryAfterSeconds = 0;
};

/// One kept-alive connection to a node, for one thread at a time. It connects again when the node has closed it. TLS
/// checks the node's certificate against the system's authorities and its name.
class HttpClientConnection {
public:
    explicit HttpClientConnection(BackendUrl url);
    HttpClientConnection(const HttpClientConnection&) = delete;
    HttpClientConnection& operator=(const HttpClientConnection&) = delete;
    ~HttpClientConnection();

    /// The slowest network that a game's request crosses, in bytes a second: a phone's on a poor mobile connection.
    static constexpr std::size_t SlowNetworkBytesPerSecond = 20 * 1000;

    /// Throws FunctionsError: Unavailable when the node cannot be reached, DeadlineExceeded when it takes nothing of
    /// the request, or sends nothing of its reply, for `timeout`; a request and its reply of any size take as long as
    /// the network needs, so long as their bytes move. A hop on the way (a proxy, a carrier's box) may take a whole
    /// request at once and pass it on slowly, when nothing moves that the client can see: so the reply's first byte is
    /// also waited for until the request could have crossed at SlowNetworkBytesPerSecond since it began, and `timeout`
    /// more. A refusal is a reply like any other; see ThrowIfRefused.
    HttpReply Send(std::string_view method, std::string_view target, std::string_view token, std::string_view body,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));

    /// From any thread: the request under way, and any later one, ends at once with Unavailable. For an owner that
    /// stops, so that it is not kept by a node that has gone silent.
    void Abandon();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Throws what a reply that is not a success carries: AccountError when it names an account code, else
/// FunctionsError with the reply's Retry-After. A body that is not a WireError counts as Internal.
void ThrowIfRefused(const HttpReply& reply);

/// The one WebSocket that carries a client's listeners. It runs a thread of its own and connects again, with a growing
/// pause (SpreadPause), whenever the connection drops, and when the node has sent nothing, not even an answer to a
/// ping, for a silence; after every connection it calls OnConnected, where the owner sends its listeners again. Both
/// handlers run on that thread.
class ListenSocket {
public:
    using MessageHandler = std::function<void(const Wire::SnapshotMessage& message)>;
    using ConnectedHandler = std::function<void()>;

    /// A node pings a quiet connection after half of its own silence (ListenSilenceSeconds, 60 s), and answers a ping
    /// at once.
    static constexpr std::chrono::milliseconds Silence = std::chrono::seconds(60);

    ListenSocket(BackendUrl url, MessageHandler onMessage, ConnectedHandler onConnected,
                 std::chrono::milliseconds silence = Silence);
    ListenSocket(const ListenSocket&) = delete;
    ListenSocket& operator=(const ListenSocket&) = delete;
    ~ListenSocket();

    /// From any thread. Goes out on the connection that is up at the call, and is dropped if that one is gone or
    /// there was none, which OnConnected then makes up for. Returns that connection's number, which Connection()
    /// gives too: an owner that tells its sent messages by it sends each once a connection. A node closes a
    /// connection that holds no listener for a while; when nothing was sent on it, the next connection waits for a
    /// call of this.
    long long Send(const Wire::ListenMessage& message);

    /// Counts the connections made so far; OnConnected already sees the new one's number.
    long long Connection() const;

    /// Ends the connection as a network fault would, so that tests can see the socket recover.
    void DropConnection();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace brackwold
