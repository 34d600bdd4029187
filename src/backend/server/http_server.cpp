#include "backend/server/http_server.h"

#include "backend/i_backend_endpoint.h"
#include "backend/server/beast_streams.h"
#include "backend/server/server_log.h"
#include "backend/server/server_routes.h"
#include "backend/server/wire.h"
#include "backend/store/i_backend_store.h"
#include "base/records/serialization.h"

#include <array>
#include <atomic>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <sys/resource.h>

namespace brackwold {
namespace {

using namespace net_streams;

/// Each connection works on a strand of its own, which its streams hold by its own type: held as the library's
/// type-erased executor, it cost an allocation and changes to a shared count for every read and write.
using Strand = net::strand<net::io_context::executor_type>;
using ServerSocket = net::basic_stream_socket<tcp, Strand>;
using ServerPlainStream = beast::basic_stream<tcp, Strand>;
using ServerTlsStream = beast::ssl_stream<ServerPlainStream>;

constexpr std::size_t HeaderLimit = 16 * 1024;
/// How long a connection that ends is still read, so that what the client sends meanwhile does not cost it the answer.
constexpr auto LingerTime = std::chrono::seconds(5);
constexpr std::size_t DrainBytes = 16 * 1024;
/// A listener's client that reads more slowly than this falls behind is dropped; it reconnects and is sent snapshots.
constexpr std::size_t OutboxLimit = 32 * 1024 * 1024;
/// A game follows a few dozen paths at most. Each listener costs the node memory and a read at every change it hears,
/// so one connection may not open them without end.
constexpr std::size_t ListenersPerConnection = 1024;

/// A request's body, a string that grows by appending what arrives: the stock string body fills each piece with zeros
/// before it copies it in, for a cloud save a pass over most of a megabyte for nothing.
struct AppendedBody {
    using value_type = std::string;

    class reader { // NOLINT(readability-identifier-naming): the HTTP library looks for a body's reader by this name
    public:
        template <bool IsRequest, class Fields>
        reader(http::header<IsRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>& length, beast::error_code& error) {
            error = {};
            if (length && *length > _body.max_size())
                error = http::error::buffer_overflow;
            else if (length)
                _body.reserve(static_cast<std::size_t>(*length));
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error) {
            error = {};
            std::size_t bytes = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                _body.append(static_cast<const char*>(buffer.data()), buffer.size());
                bytes += buffer.size();
            }
            return bytes;
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

using Request = http::request<AppendedBody>;

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

/// When a connection's time is up, for the server's sweep to close it. Moving the time costs one store: the stream's
/// own timeouts arm and cancel a timer around every read and write, each through the reactor's lock and with a handler
/// of its own to run.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    Deadline() = default;
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    virtual ~Deadline() = default;

    bool Passed(Clock::time_point now) const {
        return _at.load(std::memory_order_relaxed) <= now.time_since_epoch().count();
    }

    /// From the sweep's thread, once Passed: looks again on the connection's own strand, and closes it.
    virtual void Expire() = 0;
    /// From any thread: closes the connection, which waits for a request that has not begun, to make room for another.
    virtual void Evict() = 0;

    /// Its place among the connections that wait for a request, while it does; under the server's IdleMutex.
    std::optional<std::list<std::weak_ptr<Deadline>>::iterator> IdlePlace;

protected:
    void ExpireAfter(Clock::duration time) {
        _at.store((Clock::now() + time).time_since_epoch().count(), std::memory_order_relaxed);
    }
    void ExpireNever() { _at.store(std::numeric_limits<Clock::rep>::max(), std::memory_order_relaxed); }

private:
    std::atomic<Clock::rep> _at = std::numeric_limits<Clock::rep>::max();
};

/// How often the sweep looks for connections whose time is up; a timeout may end this much late.
constexpr auto SweepPeriod = std::chrono::seconds(1);

/// The token of an Authorization header. The scheme's name is matched in any case, as HTTP's are.
std::string_view BearerToken(std::string_view header) {
    constexpr std::string_view Scheme = "bearer";
    if (header.size() <= Scheme.size() || header[Scheme.size()] != ' ')
        return {};
    for (std::size_t i = 0; i < Scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) != Scheme[i])
            return {};
    header.remove_prefix(Scheme.size());
    while (header.starts_with(' '))
        header.remove_prefix(1);
    return header;
}

/// Raises the process's limit of open files as far as the system lets it, and gives the limit.
long long RaiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised{limit.rlim_max, limit.rlim_max};
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<int>::max() : static_cast<long long>(limit.rlim_cur);
}

/// How long the accept loop rests when the process has no file left for a connection: the connections waiting to be
/// accepted would otherwise wake it at once, again and again, for nothing.
constexpr auto AcceptRest = std::chrono::milliseconds(50);

} // namespace

struct HttpServer::Impl {
    Impl(IBackendEndpoint& endpoint, ServerSettings settings, ServerRoutes::RemoteValuesSource remoteValues,
         HttpTimeouts timeouts, NodeProbes probes)
        : Endpoint(endpoint),
          Settings(std::move(settings)),
          Timeouts(timeouts),
          Routes(Endpoint, Settings, std::move(remoteValues), &Metrics, std::move(probes)),
          Threads(ServingThreads(Settings)),
          Io(Threads) {}

    void Accept();
    void Launch(ServerSocket socket);
    void Watch(std::weak_ptr<Deadline> connection);
    void Sweep();
    /// Takes a place for a connection from the address, unless it holds as many as it may.
    bool TakeAddress(const std::string& address);
    void GiveAddress(const std::string& address);
    void MarkIdle(const std::shared_ptr<Deadline>& connection);
    void MarkBusy(Deadline& connection);
    /// Closes the connection that has waited for a request the longest; false when none waits.
    bool EvictIdle();

    IBackendEndpoint& Endpoint;
    const ServerSettings Settings;
    /// Before the routes, which count into it.
    ServerMetrics Metrics;
    const HttpTimeouts Timeouts;
    const ServerRoutes Routes;
    const int Threads;
    /// MaxConnections, kept below the file limit at the start.
    int Cap = 0;
    std::mutex AddressesMutex;
    std::unordered_map<std::string, int> ByAddress;
    /// The connections that wait for a request, the longest waiting first.
    std::mutex IdleMutex;
    std::list<std::weak_ptr<Deadline>> Idle;
    net::io_context Io;
    std::optional<ssl::context> Tls;
    tcp::acceptor Acceptor{Io};
    std::mutex WatchedMutex;
    std::vector<std::weak_ptr<Deadline>> Watched;
    net::steady_timer Sweeper{Io};
    net::steady_timer AcceptResting{Io};
    std::vector<std::thread> Workers;
};

namespace {

/// Counts a connection against the limits, the node's and its address's, for as long as it lives. The address's place
/// was taken before.
class ConnectionSlot {
public:
    ConnectionSlot(HttpServer::Impl& server, std::string address) : _server(&server), _address(std::move(address)) {
        ++_server->Metrics.Connections;
    }
    ConnectionSlot(ConnectionSlot&& other) noexcept
        : _server(std::exchange(other._server, nullptr)), _address(std::move(other._address)) {}
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(ConnectionSlot&&) = delete;
    ~ConnectionSlot() {
        if (!_server)
            return;
        --_server->Metrics.Connections;
        _server->GiveAddress(_address);
    }

private:
    HttpServer::Impl* _server;
    std::string _address;
};

/// One WebSocket that carries a client's listeners. Its handlers run on the connection's strand; snapshots from the
/// service's threads are posted there.
template <typename Stream>
class ListenSession : public std::enable_shared_from_this<ListenSession<Stream>> {
public:
    ListenSession(HttpServer::Impl& server, Stream stream, ConnectionSlot slot)
        : _server(server), _socket(std::move(stream)), _slot(std::move(slot)) {}
    ListenSession(const ListenSession&) = delete;
    ListenSession& operator=(const ListenSession&) = delete;
    ~ListenSession() { Finish(); }

    void Run(Request request) {
        beast::get_lowest_layer(_socket).expires_never();
        _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _socket.read_message_max(static_cast<std::uint64_t>(_server.Settings.Config.Limits.MaxCallBytes));
        _socket.async_accept(request, [self = this->shared_from_this()](beast::error_code error) {
            if (!error)
                self->Read();
        });
    }

private:
    void Read() {
        _socket.async_read(_buffer, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return self->Finish();
            std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            self->Handle(text);
            self->Read();
        });
    }

    void Handle(const std::string& text) {
        Wire::ListenMessage message;
        try {
            message = ParseRecord<Wire::ListenMessage>(text, Wire::RequestFormat);
        } catch (const std::exception&) {
            return Send(Serialize(Wire::SnapshotMessage{.Error = CallableStatusCode::InvalidArgument}, Wire::Format));
        }
        Drop(message.Id);
        if (message.Op == Wire::ListenOp::Unlisten)
            return;
        const long long clientId = message.Id;
        if (_listens.size() >= ListenersPerConnection)
            return Send(Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = CallableStatusCode::ResourceExhausted},
                                  Wire::Format));
        try {
            const std::weak_ptr<ListenSession> weak = this->shared_from_this();
            const ListenId id = _server.Endpoint.Listen(message.Target, message.Token,
                                                        [weak, clientId](const ListenSnapshot& snapshot) {
                                                            if (const std::shared_ptr<ListenSession> self = weak.lock())
                                                                self->Post(clientId, snapshot);
                                                        });
            _listens[clientId] = id;
            ++_server.Metrics.Listeners;
        } catch (const FunctionsError& error) {
            Send(Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = error.Code}, Wire::Format));
        } catch (const StoreOutage&) {
            Send(Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = CallableStatusCode::Unavailable},
                           Wire::Format));
        } catch (const std::exception&) {
            LogServerFault("listen");
            Send(Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = CallableStatusCode::Internal}, Wire::Format));
        }
    }

    /// From any thread.
    void Post(long long clientId, const ListenSnapshot& snapshot) {
        std::string text = Serialize(
            Wire::SnapshotMessage{.Id = clientId, .Json = snapshot.Json, .Error = snapshot.Error}, Wire::Format);
        net::post(_socket.get_executor(),
                  [self = this->shared_from_this(), clientId, ended = snapshot.Error != CallableStatusCode::None,
                   text = std::move(text)]() mutable {
                      if (ended)
                          self->Drop(clientId);
                      self->Send(std::move(text));
                  });
    }

    void Drop(long long clientId) {
        const auto found = _listens.find(clientId);
        if (found == _listens.end())
            return;
        _server.Endpoint.Unlisten(found->second);
        _listens.erase(found);
        --_server.Metrics.Listeners;
    }

    void Send(std::string text) {
        if (_finished)
            return;
        _outboxBytes += text.size();
        if (_outboxBytes > OutboxLimit) {
            beast::get_lowest_layer(_socket).close();
            return Finish();
        }
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            Write();
    }

    void Write() {
        _socket.text(true);
        _socket.async_write(net::buffer(_outbox.front()),
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                if (error)
                                    return self->Finish();
                                self->_outboxBytes -= self->_outbox.front().size();
                                self->_outbox.pop_front();
                                if (!self->_outbox.empty())
                                    self->Write();
                            });
    }

    void Finish() {
        if (_finished)
            return;
        _finished = true;
        for (const auto& [clientId, id] : _listens)
            _server.Endpoint.Unlisten(id);
        _server.Metrics.Listeners -= static_cast<std::int64_t>(_listens.size());
        _listens.clear();
    }

    HttpServer::Impl& _server;
    websocket::stream<Stream> _socket;
    ConnectionSlot _slot;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
    std::size_t _outboxBytes = 0;
    std::map<long long, ListenId> _listens;
    bool _finished = false;
};

/// One connection: requests one after another while the client keeps it alive, or an upgrade to a ListenSession.
template <typename Stream>
class HttpSession final : public Deadline, public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(HttpServer::Impl& server, Stream stream, std::string address)
        : _server(server),
          _stream(std::move(stream)),
          _executor(_stream.get_executor()),
          _slot(server, std::move(address)) {}
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession() override { _server.MarkBusy(*this); }

    void Expire() override {
        net::post(_executor, [self = this->shared_from_this()] {
            if (self->Passed(Clock::now()))
                beast::get_lowest_layer(self->_stream).close();
        });
    }

    void Evict() override {
        net::post(_executor, [self = this->shared_from_this()] { beast::get_lowest_layer(self->_stream).close(); });
    }

    void Run() {
        if constexpr (IsTls<Stream>) {
            ExpireAfter(_server.Timeouts.Transfer);
            _stream.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code error) {
                                        if (!error)
                                            self->Read();
                                    });
        } else {
            // A write from a handler's thread never waits for the client: what the socket cannot take is written
            // asynchronously.
            beast::error_code ignored;
            (void)_stream.socket().non_blocking(true, ignored);
            Read();
        }
    }

private:
    void Read() {
        _parser.emplace();
        _parser->header_limit(HeaderLimit);
        ExpireAfter(_server.Timeouts.Idle);
        _server.MarkIdle(this->shared_from_this());
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(beast::error_code error) {
        _server.MarkBusy(*this);
        if (error)
            return Refuse(error);
        Request& request = _parser->get();
        if (websocket::is_upgrade(request)) {
            if (View(request.target()) != Wire::Listen)
                return Reply(RefusalAnswer(CallableStatusCode::NotFound), false);
            // The socket keeps its own time from here.
            ExpireNever();
            std::make_shared<ListenSession<Stream>>(_server, std::move(_stream), std::move(_slot))
                ->Run(_parser->release());
            return;
        }
        const std::size_t limit = _server.Routes.BodyLimit(View(request.target()));
        if (_parser->content_length() && *_parser->content_length() > limit)
            return Reply(ServerRoutes::TooLarge(), false);
        // A client that waits to hear that its body is welcome is told so, once its head has passed the checks.
        if (beast::iequals(request[http::field::expect], "100-continue") && !_continued) {
            _continued = true;
            ExpireAfter(_server.Timeouts.Transfer);
            return net::async_write(_stream, net::buffer(ContinueLine),
                                    [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                                        if (e)
                                            return self->Close();
                                        self->OnHeader({});
                                    });
        }
        _continued = false;
        if (_parser->content_length())
            return ReadBody(static_cast<std::size_t>(*_parser->content_length()));
        _parser->body_limit(limit);
        ExpireAfter(_server.Timeouts.Transfer);
        http::async_read(_stream, _buffer, *_parser,
                         [self = this->shared_from_this()](beast::error_code e, std::size_t) {
                             if (e)
                                 return self->Refuse(e);
                             self->OnRequest();
                         });
    }

    /// A body of known length goes straight into the request's string: what came with the head, then the rest in as
    /// few reads as the socket allows. Through the parser, a cloud save would be read 64 kB at a time, each piece
    /// copied once more out of the connection's buffer.
    void ReadBody(std::size_t length) {
        std::string& body = _parser->get().body();
        const std::size_t buffered = std::min(_buffer.size(), length);
        body.reserve(length);
        body.assign(static_cast<const char*>(_buffer.data().data()), buffered);
        _buffer.consume(buffered);
        if (buffered == length)
            return OnRequest();
        body.resize(length);
        ExpireAfter(_server.Timeouts.Transfer);
        net::async_read(_stream, net::buffer(body.data() + buffered, length - buffered),
                        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                            // A client that ends halfway through its body has nothing to be answered.
                            if (error)
                                return self->Close();
                            self->OnRequest();
                        });
    }

    /// A request that could not be read: answered when the fault is the client's, else the connection just ends.
    void Refuse(beast::error_code error) {
        if (error == http::error::body_limit || error == http::error::header_limit ||
            error == http::error::buffer_overflow)
            return Reply(ServerRoutes::TooLarge(), false);
        if (error.category() == http::make_error_code(http::error::bad_target).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message)
            return Reply(RefusalAnswer(CallableStatusCode::InvalidArgument), false);
        Close();
    }

    void OnRequest() {
        // Most connections are idle most of the time; they keep no large buffer meanwhile.
        if (_buffer.capacity() > HeaderLimit && _buffer.size() < HeaderLimit)
            _buffer.shrink_to_fit();
        // The service's time is not the client's.
        ExpireNever();
        Request& request = _parser->get();
        HttpAnswer answer =
            _server.Routes.Handle(View(request.method_string()), View(request.target()),
                                  BearerToken(View(request[http::field::authorization])), std::move(request.body()));
        Reply(std::move(answer), request.keep_alive());
    }

    /// The head is written by hand, as it has only three fields, and leaves with the body in one write.
    void Reply(HttpAnswer answer, bool keepAlive) {
        const auto status = static_cast<unsigned>(answer.Status);
        _head.clear();
        fmt::format_to(std::back_inserter(_head), "HTTP/1.1 {} {}\r\nContent-Type: {}\r\n{}Content-Length: {}\r\n",
                       status, View(http::obsolete_reason(http::int_to_status(status))), answer.ContentType,
                       keepAlive ? "" : "Connection: close\r\n", answer.Body.size());
        if (answer.RetryAfterSeconds > 0)
            fmt::format_to(std::back_inserter(_head), "Retry-After: {}\r\n", answer.RetryAfterSeconds);
        _head += "\r\n";
        _answer = std::move(answer.Body);
        beast::buffers_suffix<std::array<net::const_buffer, 2>> unsent(
            std::array{net::const_buffer(net::buffer(_head)), net::const_buffer(net::buffer(_answer))});
        if constexpr (!IsTls<Stream>) {
            // Most answers fit the socket's buffer. Written here, the connection goes on to its next request on this
            // thread; an asynchronous write that completes at once would hand that to another thread, woken for it.
            beast::error_code error;
            unsent.consume(net::write(_stream.socket(), unsent, error));
            if (error && error != net::error::would_block)
                return Close();
            if (!error)
                return Written(keepAlive);
        }
        ExpireAfter(_server.Timeouts.Transfer);
        net::async_write(_stream, unsent,
                         [self = this->shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                             if (error)
                                 return self->Close();
                             self->Written(keepAlive);
                         });
    }

    void Written(bool keepAlive) {
        _answer = {};
        if (!keepAlive)
            return Close();
        Read();
    }

    void Close() {
        if constexpr (IsTls<Stream>) {
            beast::get_lowest_layer(_stream).expires_after(std::chrono::seconds(5));
            _stream.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
        } else {
            beast::error_code ignored;
            _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            // A client refused before its body was read is still sending it. Closed with that unread, the socket
            // would reset the connection, and the client could lose the answer before it reads it.
            ExpireAfter(LingerTime);
            Drain();
        }
    }

    /// Reads and drops what comes until the client closes or the time is up.
    void Drain() {
        _stream.async_read_some(_buffer.prepare(DrainBytes),
                                [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Drain();
                                });
    }

    HttpServer::Impl& _server;
    Stream _stream;
    /// The stream's strand, kept apart so that the sweep can reach it while the stream is handed on.
    const typename Stream::executor_type _executor;
    ConnectionSlot _slot;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<AppendedBody>> _parser;
    std::string _head;
    std::string _answer;
    /// Whether the request under way was told to go on.
    bool _continued = false;

    static constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";
};

} // namespace

void HttpServer::Impl::Accept() {
    Acceptor.async_accept(net::make_strand(Io), [this](beast::error_code error, ServerSocket socket) {
        if (error == net::error::operation_aborted)
            return;
        if (error == net::error::no_descriptors || error.value() == ENFILE || error == net::error::no_buffer_space ||
            error == net::error::no_memory) {
            // Some other use of files took them; an idle connection gives its own back.
            EvictIdle();
            AcceptResting.expires_after(AcceptRest);
            AcceptResting.async_wait([this](beast::error_code rested) {
                if (!rested)
                    Accept();
            });
            return;
        }
        if (!error)
            Launch(std::move(socket));
        Accept();
    });
}

void HttpServer::Impl::Launch(ServerSocket socket) {
    // A connection refused is closed at once, before it has cost a buffer or a handshake.
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error)
        return;
    std::string address = remote.address().to_string();
    if (!TakeAddress(address)) {
        ++Metrics.RefusedForAddress;
        return;
    }
    if (Metrics.Connections.load() >= Cap && !EvictIdle()) {
        ++Metrics.RefusedFull;
        GiveAddress(address);
        return;
    }
    // A socket that keeps its delay still works.
    (void)socket.set_option(tcp::no_delay(true), error);
    if (Tls) {
        auto session = std::make_shared<HttpSession<ServerTlsStream>>(*this, ServerTlsStream(std::move(socket), *Tls),
                                                                      std::move(address));
        Watch(session);
        session->Run();
    } else {
        auto session = std::make_shared<HttpSession<ServerPlainStream>>(*this, ServerPlainStream(std::move(socket)),
                                                                        std::move(address));
        Watch(session);
        session->Run();
    }
}

bool HttpServer::Impl::TakeAddress(const std::string& address) {
    const std::scoped_lock lock(AddressesMutex);
    int& count = ByAddress[address];
    if (count >= Settings.MaxConnectionsPerAddress) {
        if (count == 0)
            ByAddress.erase(address);
        return false;
    }
    ++count;
    return true;
}

void HttpServer::Impl::GiveAddress(const std::string& address) {
    const std::scoped_lock lock(AddressesMutex);
    const auto found = ByAddress.find(address);
    if (found != ByAddress.end() && --found->second <= 0)
        ByAddress.erase(found);
}

void HttpServer::Impl::MarkIdle(const std::shared_ptr<Deadline>& connection) {
    const std::scoped_lock lock(IdleMutex);
    if (!connection->IdlePlace)
        connection->IdlePlace = Idle.insert(Idle.end(), connection);
}

void HttpServer::Impl::MarkBusy(Deadline& connection) {
    const std::scoped_lock lock(IdleMutex);
    if (connection.IdlePlace)
        Idle.erase(*std::exchange(connection.IdlePlace, std::nullopt));
}

bool HttpServer::Impl::EvictIdle() {
    std::shared_ptr<Deadline> evicted;
    {
        const std::scoped_lock lock(IdleMutex);
        while (!evicted && !Idle.empty()) {
            evicted = Idle.front().lock();
            if (evicted)
                evicted->IdlePlace.reset();
            Idle.pop_front();
        }
    }
    if (!evicted)
        return false;
    ++Metrics.Evicted;
    evicted->Evict();
    return true;
}

void HttpServer::Impl::Watch(std::weak_ptr<Deadline> connection) {
    const std::scoped_lock lock(WatchedMutex);
    Watched.push_back(std::move(connection));
}

void HttpServer::Impl::Sweep() {
    std::vector<std::shared_ptr<Deadline>> expired;
    {
        const std::scoped_lock lock(WatchedMutex);
        const Deadline::Clock::time_point now = Deadline::Clock::now();
        for (std::size_t i = 0; i < Watched.size();) {
            std::shared_ptr<Deadline> connection = Watched[i].lock();
            if (!connection) {
                Watched[i] = std::move(Watched.back());
                Watched.pop_back();
                continue;
            }
            if (connection->Passed(now))
                expired.push_back(std::move(connection));
            ++i;
        }
    }
    for (const std::shared_ptr<Deadline>& connection : expired)
        connection->Expire();
    Sweeper.expires_after(SweepPeriod);
    Sweeper.async_wait([this](beast::error_code error) {
        if (!error)
            Sweep();
    });
}

HttpServer::HttpServer(IBackendEndpoint& endpoint, ServerSettings settings,
                       ServerRoutes::RemoteValuesSource remoteValues, HttpTimeouts timeouts, NodeProbes probes)
    : _impl(std::make_unique<Impl>(endpoint, std::move(settings), std::move(remoteValues), timeouts,
                                   std::move(probes))) {}

HttpServer::~HttpServer() {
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
    _impl->Cap = ConnectionCap(settings.MaxConnections, RaiseFileLimit());
    // Logged at every start, so that the operators can hold the connections' gauge against it.
    if (_impl->Cap < settings.MaxConnections)
        ServerLog("serving at most {} connections: MaxConnections {} would leave too few of the process's open files",
                  _impl->Cap, settings.MaxConnections);
    else
        ServerLog("serving at most {} connections", _impl->Cap);
    const net::ip::address address =
        net::ip::make_address(settings.Address == "localhost" ? "127.0.0.1" : settings.Address);
    const tcp::endpoint at(address, static_cast<unsigned short>(settings.Port));
    tcp::acceptor& acceptor = _impl->Acceptor;
    acceptor.open(at.protocol());
    acceptor.set_option(net::socket_base::reuse_address(true));
    if (settings.SharesPort)
        acceptor.set_option(net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>(true));
    beast::error_code bound;
    (void)acceptor.bind(at, bound);
    if (bound)
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", settings.Address, settings.Port, bound.message()));
    acceptor.listen(net::socket_base::max_listen_connections);
    _impl->Accept();
    _impl->Sweep();
    for (int i = 0; i < _impl->Threads; ++i)
        _impl->Workers.emplace_back([this] {
            for (;;) {
                try {
                    _impl->Io.run();
                    return;
                } catch (const std::exception&) {
                    LogServerFault("server thread");
                }
            }
        });
}

int HttpServer::Port() const {
    beast::error_code ignored;
    return _impl->Acceptor.local_endpoint(ignored).port();
}

void HttpServer::Stop() {
    if (_impl->Workers.empty())
        return;
    _impl->Io.stop();
    for (std::thread& worker : _impl->Workers)
        worker.join();
    _impl->Workers.clear();
}

} // namespace brackwold
