#pragma once

#include "backend/server/server_routes.h"
#include "backend/server/server_settings.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace brackwold {

class IBackendEndpoint;

/// How long a connection may keep the node waiting.
struct HttpTimeouts {
    /// A kept-alive connection that says nothing for this long is closed.
    std::chrono::milliseconds Idle = std::chrono::seconds(75);
    /// The time a request has to arrive whole once its first byte has. A body of known length
    /// may take longer, as long as it comes at MinBodyRate.
    std::chrono::milliseconds Transfer = std::chrono::seconds(30);
    /// The slowest that a body may come, in bytes a second, counted from its request's head: one that has come more
    /// slowly makes room for another client as a connection that waits for a request does, and past Transfer it ends.
    /// A twentieth of a slow mobile network's 20 kB/s, so that a save over one goes through even at a full node; a
    /// client that sends a byte a second is plainly no game's.
    std::size_t MinBodyRate = 1024;
    /// How slowly a client may read what the node writes to it, an answer or a WebSocket's messages: after the grace,
    /// at least so many bytes a second since the write began. A phone on a slow network (20 KB/s) reads a cloud save
    /// of 900 KB in 45 s at five times the least; a client that reads nothing is ended after the grace and what its
    /// socket's buffers took meanwhile, some seconds more, and what the node held for it goes.
    std::chrono::milliseconds ReadGrace = std::chrono::seconds(10);
    std::size_t LeastReadBytesPerSecond = 4 * 1024;
    /// A new WebSocket's time to send its first listener before it may go to make room for another client: a game sends
    /// its listeners as soon as it is connected, which a slow network brings in a round trip or two.
    std::chrono::milliseconds FirstListener = std::chrono::seconds(2);
    /// A new connection's time for its first request's head to be read before it goes, to make room for another client,
    /// ahead of the bodies under way: a client sends its head as it connects, but a busy node may take a while to read
    /// it, and clients that connect again as soon as they are closed would otherwise take the place of every new one.
    std::chrono::milliseconds FirstRequest = std::chrono::seconds(2);
};

/// Serves a backend endpoint: calls over HTTP with keep-alive, listeners over WebSocket, TLS when the settings name a
/// certificate. Without one it serves only on a loopback address. The endpoint must outlive it and take calls from
/// many threads at once.
class HttpServer {
public:
    HttpServer(IBackendEndpoint& endpoint, ServerSettings settings, ServerRoutes::RemoteValuesSource remoteValues = {},
               HttpTimeouts timeouts = {}, NodeProbes probes = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// Binds the address and starts the threads. Throws when it cannot bind, when the certificate does not load, or
    /// when an address off this machine has no certificate.
    void Start();
    /// The bound port, which the settings may leave to the system.
    int Port() const;
    /// Closes every connection and ends the threads. Listeners are given back to the endpoint.
    void Stop();

    /// Its connections' state, known only to its source files.
    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace brackwold
