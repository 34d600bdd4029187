// The node's server as a whole: its TLS, its cap read against the process's file limit, its port and its threads.

#include "backend/server/http_server.h"

#include "backend/server/http_server_parts.h"
#include "backend/server/server_log.h"
#include "base/text/url.h"

#include <sys/resource.h>

namespace brackwold {

using namespace HttpServerParts;

namespace {

/// Raises the process's limit of open files as far as the system lets it, and gives the limit.
long long RaiseFileLimit() {
    rlimit limit{};
    // Where the limit cannot be read, a cautious 1024 stands in, so that the start still goes on.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // `limit` keeps the old value, so the result is what is really in force.
        rlimit raised{limit.rlim_max, limit.rlim_max};
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    // On Linux, RLIM_INFINITY has all bits set and would turn into -1 as a long long, hence the
    // large finite number.
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<int>::max() : static_cast<long long>(limit.rlim_cur);
}

/// Binds the acceptor to the settings' address and port, and listens there.
void Listen(tcp::acceptor& acceptor, const ServerSettings& settings) {
    // make_address reads numeric addresses only and resolves no names, so localhost is translated
    // here; any other name throws.
    const net::ip::address address =
        net::ip::make_address(settings.Address == "localhost" ? "127.0.0.1" : settings.Address);
    const tcp::endpoint at(address, static_cast<unsigned short>(settings.Port));
    acceptor.open(at.protocol());
    // Both options count only when set before the bind. This one lets a restarted node bind while
    // connections of its last run linger in TIME_WAIT.
    acceptor.set_option(net::socket_base::reuse_address(true));
    if (settings.SharesPort)
        acceptor.set_option(net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>(true));
    // Taken as a code, not thrown by Asio, so that the error can name the address and port.
    beast::error_code bound;
    (void)acceptor.bind(at, bound);
    if (bound)
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", HostInUrl(settings.Address), settings.Port, bound.message()));
    acceptor.listen(net::socket_base::max_listen_connections);
}

} // namespace

HttpServer::HttpServer(IBackendEndpoint& endpoint, ServerSettings settings,
                       ServerRoutes::RemoteValuesSource remoteValues, HttpTimeouts timeouts, NodeProbes probes)
    : _impl(std::make_unique<Impl>(endpoint, std::move(settings), std::move(remoteValues), timeouts,
                                   std::move(probes))) {}

HttpServer::~HttpServer() {
    // Destroying a std::thread that is still joinable ends the process, so the workers are joined
    // first; after an explicit Stop this does nothing.
    Stop();
}

void HttpServer::Start() {
    const ServerSettings& settings = _impl->Settings;
    if (!settings.Certificate.empty()) {
        ssl::context& tls = _impl->Tls.emplace(ssl::context::tls_server);
        tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                        ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
        tls.use_certificate_chain_file(settings.Certificate);
        tls.use_private_key_file(settings.PrivateKey, ssl::context::pem);
    } else if (!IsLoopbackAddress(settings.Address)) {
        throw std::runtime_error(fmt::format(
            "{} is not a loopback address, so the settings must name a Certificate and PrivateKey", settings.Address));
    }
    // Raised before the caps are worked out, since each of them is derived from it.
    const long long fileLimit = RaiseFileLimit();
    _impl->Cap = ConnectionCap(settings, fileLimit);
    _impl->Refused.emplace(settings.MaxConnectionsPerAddress, HeldRefusalsCap(fileLimit));
    _impl->LooksCap = HeldRefusalsCap(fileLimit);
    _impl->WebSocketsCap = WebSocketCap(_impl->Cap);
    // Logged at every start, so that the operators can hold the connections' gauges against it.
    if (_impl->Cap < settings.MaxConnections)
        ServerLog("serving at most {} connections, {} of them WebSockets: MaxConnections {} would leave too few of the "
                  "process's open files",
                  _impl->Cap, _impl->WebSocketsCap, settings.MaxConnections);
    else
        ServerLog("serving at most {} connections, {} of them WebSockets", _impl->Cap, _impl->WebSocketsCap);
    Listen(_impl->Acceptor, settings);
    _impl->Accept();
    _impl->Sweep();
    const auto serve = [](net::io_context& io) {
        // An exception from a handler leaves run() but does not stop the context, so the thread
        // logs it and goes back in. A normal return means that the context was stopped or ran out
        // of work.
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception&) {
                LogServerFault("server thread");
            }
        }
    };
    for (int i = 0; i < _impl->Threads; ++i)
        _impl->Workers.emplace_back([this, serve] { serve(_impl->Io); });
    // Keeps run() from returning while Bulk has nothing queued; without it these threads could end
    // at once.
    _impl->BulkWork.emplace(_impl->Bulk.get_executor());
    for (int i = 0; i < _impl->BulkThreadCount; ++i)
        _impl->BulkWorkers.emplace_back([this, serve] { serve(_impl->Bulk); });
}

int HttpServer::Port() const {
    beast::error_code ignored;
    // With port 0 in the settings, this gives the one the system chose; on an error it gives 0.
    return _impl->Acceptor.local_endpoint(ignored).port();
}

void HttpServer::Stop() {
    if (_impl->Workers.empty())
        return;
    // Handlers under way finish, queued ones do not run. Call Stop from outside the workers: a
    // thread cannot join itself.
    _impl->Io.stop();
    _impl->Bulk.stop();
    for (std::thread& worker : _impl->Workers)
        worker.join();
    for (std::thread& worker : _impl->BulkWorkers)
        worker.join();
    _impl->Workers.clear();
    _impl->BulkWorkers.clear();
    _impl->BulkWork.reset();
}

} // namespace brackwold
