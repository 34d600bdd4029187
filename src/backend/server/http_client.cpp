#include "backend/server/http_client.h"

#include "backend/protocol/retry_pause.h"
#include "backend/server/beast_streams.h"
#include "base/random/random.h"
#include "base/records/serialization.h"
#include "base/text/url.h"

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <sys/ioctl.h>

namespace brackwold {
namespace {

using namespace net_streams;

constexpr std::size_t ReplyLimit = 64 * 1024 * 1024;
constexpr auto ConnectTime = std::chrono::seconds(10);

/// Runs the io context until the operation that start begins has finished; its time limit is the stream's. An owner
/// that gives up sets abandoned and then stops the context, from any thread: the wait then ends at once, and the
/// operation is left to the context, which is never run again.
template <typename Start>
beast::error_code Await(net::io_context& io, const std::atomic<bool>& abandoned, Start start) {
    beast::error_code result = net::error::would_block;
    bool done = false;
    start([&](beast::error_code error, auto&&...) {
        result = error;
        done = true;
    });
    io.restart();
    // Checked after the restart, which would undo a stop that came before it.
    while (!done && !abandoned && io.run_one()) {
    }
    return done ? result : net::error::operation_aborted;
}

ssl::context ClientTls() {
    ssl::context tls(ssl::context::tls_client);
    // The system's authorities, or those of SSL_CERT_FILE.
    tls.set_default_verify_paths();
    tls.set_verify_mode(ssl::verify_peer);
    return tls;
}

/// Connects the lowest layer and, for TLS, shakes hands after naming and checking the host.
template <typename Stream>
beast::error_code Open(net::io_context& io, const std::atomic<bool>& abandoned, Stream& stream, const BackendUrl& url) {
    tcp::resolver resolver(io);
    beast::error_code error;
    const tcp::resolver::results_type addresses = resolver.resolve(url.Host, url.Port, error);
    if (error)
        return error;
    beast::get_lowest_layer(stream).expires_after(ConnectTime);
    error =
        Await(io, abandoned, [&](auto handler) { beast::get_lowest_layer(stream).async_connect(addresses, handler); });
    if (error)
        return error;
    beast::get_lowest_layer(stream).socket().set_option(tcp::no_delay(true), error);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
        if (!SSL_set_tlsext_host_name(stream.native_handle(), url.Host.c_str()))
            return beast::error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category());
        stream.set_verify_callback(ssl::host_name_verification(url.Host));
        error = Await(io, abandoned, [&](auto handler) { stream.async_handshake(ssl::stream_base::client, handler); });
    }
    return error;
}

FunctionsError Unreachable(beast::error_code error) {
    return FunctionsError(error == beast::error::timeout ? CallableStatusCode::DeadlineExceeded
                                                         : CallableStatusCode::Unavailable);
}

/// How often a reply that has yet to come is looked at for what has moved meanwhile.
constexpr auto MovedLook = std::chrono::milliseconds(50);

/// What the socket holds of what was written to it that its peer has yet to take.
int Unsent(tcp::socket& socket) {
    int unsent = 0;
    return ioctl(socket.native_handle(), TIOCOUTQ, &unsent) == 0 ? unsent : 0;
}

/// How long a request of so many bytes takes to cross the slowest network that a game's requests cross.
std::chrono::milliseconds CrossingTime(std::size_t bytes) {
    return std::chrono::milliseconds(bytes * 1000 / HttpClientConnection::SlowNetworkBytesPerSecond);
}

/// While a reply is read: cancels the read once nothing has moved for the silence, neither a piece of the reply nor
/// any of the request's last bytes, which leave the socket's buffers only as fast as the network takes them (a whole
/// save may lie there once written). Once the whole request has left the socket and until the reply begins, the
/// request may still be crossing a hop that took it whole, unseen, so the silence then counts from no earlier than
/// the time that it needs to (Crossed). Its looks run on the connection's timer, and one that runs after Stop does
/// nothing.
struct SilenceWatch : std::enable_shared_from_this<SilenceWatch> {
    SilenceWatch(net::steady_timer& timer, tcp::socket& socket, std::chrono::milliseconds silence,
                 std::chrono::steady_clock::time_point crossed)
        : Timer(timer), Socket(socket), Silence(silence), Crossed(crossed), LastUnsent(Unsent(socket)) {}

    /// A piece of the reply has come.
    void Heard() {
        Moved = std::chrono::steady_clock::now();
        Answering = true;
    }

    void Look() {
        Timer.expires_after(std::min<std::chrono::milliseconds>(MovedLook, Silence));
        Timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->Stopped)
                return;
            const auto now = std::chrono::steady_clock::now();
            const int unsent = Unsent(self->Socket);
            if (unsent < self->LastUnsent)
                self->Moved = now;
            self->LastUnsent = unsent;
            // What lies in the socket has yet to reach any hop, and moves as the next one takes it.
            const bool left = unsent == 0 && !self->Answering;
            const auto since = left ? std::max(self->Moved, self->Crossed) : self->Moved;
            if (now - since < self->Silence)
                return self->Look();
            self->Expired = true;
            // The read ends with the cancel, which fails only for a socket that the read's own end has closed.
            beast::error_code ignored;
            (void)self->Socket.cancel(ignored);
        });
    }

    void Stop() {
        Stopped = true;
        Timer.cancel();
    }

    net::steady_timer& Timer;
    tcp::socket& Socket;
    std::chrono::milliseconds Silence;
    std::chrono::steady_clock::time_point Crossed;
    int LastUnsent;
    std::chrono::steady_clock::time_point Moved = std::chrono::steady_clock::now();
    bool Answering = false;
    bool Expired = false;
    bool Stopped = false;
};

/// Writes the request and reads its reply a piece at a time: the exchange ends only when the node takes nothing of the
/// request, or sends nothing of its reply, for `silence`, counted for the reply's first byte from no earlier than the
/// request could have crossed a slow network. A whole-exchange bound cut off a large save on a slow network (700 KB at
/// 20 KB/s is 35 s) that the node itself lets through, and a bound on silence alone one that a hop took whole and
/// passed on at that pace (523 KB in 26 s, while the client saw nothing move); both still free the thread from a node
/// that went silent.
template <typename Stream, typename Parser>
beast::error_code Exchange(net::io_context& io, const std::atomic<bool>& abandoned, net::steady_timer& timer,
                           Stream& stream, http::request<http::string_body>& request, beast::flat_buffer& buffer,
                           Parser& parser, std::chrono::milliseconds silence) {
    auto& lowest = beast::get_lowest_layer(stream);
    http::request_serializer<http::string_body> serializer(request);
    const auto began = std::chrono::steady_clock::now();
    std::size_t written = 0;
    beast::error_code error;
    while (!error && !serializer.is_done()) {
        lowest.expires_after(silence);
        error = Await(io, abandoned, [&](auto handler) {
            http::async_write_some(stream, serializer,
                                   [&written, handler](beast::error_code result, std::size_t bytes) mutable {
                                       written += bytes;
                                       handler(result, bytes);
                                   });
        });
    }
    if (error)
        return error;
    lowest.expires_never();
    const auto watch = std::make_shared<SilenceWatch>(timer, lowest.socket(), silence, began + CrossingTime(written));
    watch->Look();
    while (!error && !parser.is_done()) {
        error = Await(io, abandoned, [&](auto handler) { http::async_read_some(stream, buffer, parser, handler); });
        watch->Heard();
    }
    watch->Stop();
    return watch->Expired ? beast::error::timeout : error;
}

/// A Retry-After of whole seconds; a date, which no node writes, reads as none.
int RetryAfterSeconds(boost::beast::string_view header) {
    int seconds = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), seconds);
    return error == std::errc() && end == header.data() + header.size() && seconds > 0 ? seconds : 0;
}

} // namespace

BackendUrl BackendUrl::Parse(std::string_view url) {
    BackendUrl parsed;
    std::string_view rest;
    if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else if (url.starts_with("https://")) {
        parsed.Tls = true;
        rest = url.substr(8);
    } else {
        throw std::invalid_argument(fmt::format("{} is not an http:// or https:// address", url));
    }
    rest = rest.substr(0, rest.find('/'));
    // An IPv6 address is in brackets, as its colons would be taken for the port's.
    std::string_view port;
    bool hasPort = false;
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos || (close + 1 < rest.size() && rest[close + 1] != ':'))
            throw std::invalid_argument(fmt::format("{} does not close its IPv6 host's brackets", url));
        parsed.Host = std::string(rest.substr(1, close - 1));
        hasPort = close + 1 < rest.size();
        port = hasPort ? rest.substr(close + 2) : std::string_view();
    } else {
        const std::size_t colon = rest.find(':');
        if (colon != std::string_view::npos && rest.find(':', colon + 1) != std::string_view::npos)
            throw std::invalid_argument(fmt::format("{} names an IPv6 host outside brackets", url));
        parsed.Host = std::string(rest.substr(0, colon));
        hasPort = colon != std::string_view::npos;
        port = hasPort ? rest.substr(colon + 1) : std::string_view();
    }
    parsed.Port = hasPort ? std::string(port) : (parsed.Tls ? "443" : "80");
    if (parsed.Host.empty() || parsed.Port.empty())
        throw std::invalid_argument(fmt::format("{} names no host and port", url));
    return parsed;
}

std::string BackendUrl::Authority() const {
    return fmt::format("{}:{}", HostInUrl(Host), Port);
}

std::string BackendUrl::Text() const {
    return fmt::format("{}://{}", Tls ? "https" : "http", Authority());
}

struct HttpClientConnection::Impl {
    explicit Impl(BackendUrl url) : Url(std::move(url)) {
        if (Url.Tls)
            Tls.emplace(ClientTls());
    }

    void Reset() {
        Plain.reset();
        Secure.reset();
        Buffer.clear();
    }

    template <typename Action>
    auto WithStream(Action action) {
        if (Secure)
            return action(*Secure);
        return action(*Plain);
    }

    void Connect() {
        beast::error_code error;
        if (Tls)
            error = Open(Io, Abandoned, Secure.emplace(Io, *Tls), Url);
        else
            error = Open(Io, Abandoned, Plain.emplace(Io), Url);
        if (error) {
            Reset();
            throw Unreachable(error);
        }
    }

    BackendUrl Url;
    net::io_context Io;
    /// Looks at what moves while a reply is read (SilenceWatch).
    net::steady_timer Watch{Io};
    std::atomic<bool> Abandoned = false;
    std::optional<ssl::context> Tls;
    std::optional<PlainStream> Plain;
    std::optional<TlsStream> Secure;
    beast::flat_buffer Buffer;
};

HttpClientConnection::HttpClientConnection(BackendUrl url) : _impl(std::make_unique<Impl>(std::move(url))) {}

HttpClientConnection::~HttpClientConnection() = default;

HttpReply HttpClientConnection::Send(std::string_view method, std::string_view target, std::string_view token,
                                     std::string_view body, std::chrono::milliseconds timeout) {
    Impl& impl = *_impl;
    http::request<http::string_body> request(http::string_to_verb(beast::string_view(method.data(), method.size())),
                                             beast::string_view(target.data(), target.size()), 11);
    request.set(http::field::host, HostInUrl(impl.Url.Host));
    if (!token.empty())
        request.set(http::field::authorization, fmt::format("Bearer {}", token));
    request.body() = std::string(body);
    request.keep_alive(true);
    request.prepare_payload();

    // A kept connection that the node has closed fails at once; the request then goes once more on a new one. One that
    // fails only after the request has waited as long as the silence was cut off by the node, or by a hop on the way,
    // for this request: sent again, it would keep the caller waiting twice as long for the same answer.
    for (int attempt = 0;; ++attempt) {
        const bool reused = impl.Plain || impl.Secure;
        const auto began = std::chrono::steady_clock::now();
        if (!reused)
            impl.Connect();
        http::response_parser<AppendedBody> parser;
        parser.body_limit(ReplyLimit);
        // The buffer reads no more than it has room for: left small, a cloud save would come in a thousand reads.
        impl.Buffer.reserve(64 * 1024);
        const beast::error_code error = impl.WithStream([&](auto& stream) {
            return Exchange(impl.Io, impl.Abandoned, impl.Watch, stream, request, impl.Buffer, parser, timeout);
        });
        if (error) {
            impl.Reset();
            const bool atOnce = std::chrono::steady_clock::now() - began < timeout;
            if (reused && attempt == 0 && atOnce && error != beast::error::timeout && !impl.Abandoned)
                continue;
            throw Unreachable(error);
        }
        if (!parser.get().keep_alive())
            impl.Reset();
        return {.Status = static_cast<int>(parser.get().result_int()),
                .Body = std::move(parser.get().body()),
                .RetryAfterSeconds = RetryAfterSeconds(parser.get()[http::field::retry_after])};
    }
}

void HttpClientConnection::Abandon() {
    _impl->Abandoned = true;
    _impl->Io.stop();
}

void ThrowIfRefused(const HttpReply& reply) {
    if (reply.Status >= 200 && reply.Status < 300)
        return;
    Wire::WireError error;
    try {
        error = ParseRecord<Wire::WireError>(reply.Body, Wire::Format);
    } catch (const std::exception&) {
        throw FunctionsError(CallableStatusCode::Internal);
    }
    if (error.Status == CallableStatusCode::None)
        error.Status = CallableStatusCode::Unknown;
    if (error.AccountCode != 0)
        throw AccountError(error.Status, error.AccountCode);
    throw FunctionsError(error.Status, reply.RetryAfterSeconds);
}

namespace {

class IListenConnection {
public:
    virtual ~IListenConnection() = default;
    virtual void StartReading() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Close() = 0;
    /// Whether the node closed it as WebSockets close, as it does one that holds no listener: its close frame came,
    /// however the connection ended after it.
    virtual bool Dismissed() const = 0;
};

template <typename Stream>
class ListenConnection final : public IListenConnection {
public:
    ListenConnection(net::io_context& io, std::optional<ssl::context>& tls, ListenSocket::MessageHandler& onMessage,
                     std::chrono::milliseconds silence)
        : _socket(Make(io, tls)), _onMessage(onMessage), _silence(silence) {
        // The node's close frame is its word, whether the closing handshake then completes or not: a node that ends
        // the connection just after it, or a network that resets it before the answer arrives, says no less.
        _socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::close)
                _dismissed = true;
        });
    }

    /// A node that declined the upgrade for now, full, says when to try again: retryAfter, else left as it was.
    beast::error_code Open(net::io_context& io, const std::atomic<bool>& abandoned, const BackendUrl& url,
                           std::chrono::seconds& retryAfter) {
        beast::error_code error = brackwold::Open(io, abandoned, _socket.next_layer(), url);
        if (error)
            return error;
        websocket::response_type answer;
        error = Await(io, abandoned, [&](auto handler) {
            _socket.async_handshake(answer, url.Authority(), std::string(Wire::Listen), handler);
        });
        if (error == websocket::error::upgrade_declined)
            if (const int seconds = RetryAfterSeconds(answer[http::field::retry_after]); seconds > 0)
                retryAfter = std::chrono::seconds(seconds);
        beast::get_lowest_layer(_socket).expires_never();
        // A node whose host went away, or a network that dropped the connection unheard, sends nothing more: the
        // socket asks with a ping when it has heard nothing for half the silence, and gives the connection up when
        // the whole silence passes, so that it connects again rather than wait for ever.
        websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeout.idle_timeout = _silence;
        timeout.keep_alive_pings = true;
        _socket.set_option(timeout);
        return error;
    }

    void StartReading() override {
        _socket.async_read(_buffer, [this](beast::error_code error, std::size_t) {
            if (error)
                return Close();
            try {
                _onMessage(ParseRecord<Wire::SnapshotMessage>(beast::buffers_to_string(_buffer.data()), Wire::Format));
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a message that does not read is dropped
                // The next snapshot of that listener is whole again.
            }
            _buffer.consume(_buffer.size());
            StartReading();
        });
    }

    void Write(std::string text) override {
        if (_closed)
            return;
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            WriteNext();
    }

    void Close() override {
        if (_closed)
            return;
        _closed = true;
        // The silence's timer would otherwise keep the connection's loop, and so the next connection, waiting.
        _socket.set_option(websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                                           .idle_timeout = websocket::stream_base::none(),
                                                           .keep_alive_pings = false});
        beast::error_code ignored;
        beast::get_lowest_layer(_socket).socket().close(ignored);
    }

    bool Dismissed() const override { return _dismissed; }

private:
    static Stream Make(net::io_context& io, std::optional<ssl::context>& tls) {
        if constexpr (std::is_same_v<Stream, TlsStream>)
            return Stream(io, *tls);
        else
            return Stream(io);
    }

    void WriteNext() {
        _socket.text(true);
        _socket.async_write(net::buffer(_outbox.front()), [this](beast::error_code error, std::size_t) {
            if (error)
                return Close();
            _outbox.pop_front();
            if (!_outbox.empty())
                WriteNext();
        });
    }

    websocket::stream<Stream> _socket;
    ListenSocket::MessageHandler& _onMessage;
    std::chrono::milliseconds _silence;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
    bool _closed = false;
    bool _dismissed = false;
};

} // namespace

struct ListenSocket::Impl {
    void Loop();
    std::unique_ptr<IListenConnection> Connect(std::chrono::seconds& retryAfter);

    BackendUrl Url;
    MessageHandler OnMessage;
    ConnectedHandler OnConnected;
    std::chrono::milliseconds Silence{};
    net::io_context Io;
    std::optional<ssl::context> Tls;
    std::unique_ptr<IListenConnection> Connection;
    // A message posted for one connection must not go out on the next, which is sent whole by OnConnected.
    std::atomic<long long> Generation = 0;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    /// Whether a message was sent since the last connection began; under Mutex.
    bool Wanted = false;
    std::condition_variable Wake;
    /// Spreads the pauses between connections; on the socket's thread alone.
    Random Jitter;
    std::thread Thread;
};

std::unique_ptr<IListenConnection> ListenSocket::Impl::Connect(std::chrono::seconds& retryAfter) {
    if (Tls) {
        auto connection = std::make_unique<ListenConnection<TlsStream>>(Io, Tls, OnMessage, Silence);
        if (connection->Open(Io, Stopping, Url, retryAfter))
            return nullptr;
        return connection;
    }
    auto connection = std::make_unique<ListenConnection<PlainStream>>(Io, Tls, OnMessage, Silence);
    if (connection->Open(Io, Stopping, Url, retryAfter))
        return nullptr;
    return connection;
}

void ListenSocket::Impl::Loop() {
    auto pause = std::chrono::milliseconds(100);
    while (!Stopping) {
        {
            const std::scoped_lock lock(Mutex);
            Wanted = false;
        }
        // A node that declines the WebSocket for now, full, says when to try again: waited out, rather than asked
        // again and again within the growing pause by every client that it declined, and spread as every pause is.
        std::chrono::seconds retryAfter{0};
        Connection = Connect(retryAfter);
        bool dismissed = false;
        if (Connection && !Stopping) {
            pause = std::chrono::milliseconds(100);
            ++Generation;
            OnConnected();
            Connection->StartReading();
            Io.restart();
            if (!Stopping)
                Io.run();
            dismissed = Connection->Dismissed();
        }
        Connection.reset();
        std::unique_lock lock(Mutex);
        // A node closes a connection that holds no listener for a while. One that carried nothing is not made again
        // until there is something to send, which OnConnected then sends.
        if (dismissed && !Wanted) {
            Wake.wait(lock, [this] { return Stopping || Wanted; });
            continue;
        }
        Wake.wait_for(lock, SpreadPause(std::max<std::chrono::milliseconds>(pause, retryAfter), Jitter),
                      [this] { return Stopping.load(); });
        pause = std::min(pause * 2, std::chrono::milliseconds(5000));
    }
}

ListenSocket::ListenSocket(BackendUrl url, MessageHandler onMessage, ConnectedHandler onConnected,
                           std::chrono::milliseconds silence)
    : _impl(std::make_unique<Impl>()) {
    _impl->Url = std::move(url);
    _impl->Silence = silence;
    _impl->OnMessage = std::move(onMessage);
    _impl->OnConnected = std::move(onConnected);
    if (_impl->Url.Tls)
        _impl->Tls.emplace(ClientTls());
    _impl->Thread = std::thread([impl = _impl.get()] { impl->Loop(); });
}

ListenSocket::~ListenSocket() {
    {
        const std::scoped_lock lock(_impl->Mutex);
        _impl->Stopping = true;
    }
    _impl->Io.stop();
    _impl->Wake.notify_all();
    _impl->Thread.join();
}

long long ListenSocket::Send(const Wire::ListenMessage& message) {
    {
        const std::scoped_lock lock(_impl->Mutex);
        _impl->Wanted = true;
    }
    _impl->Wake.notify_all();
    const long long generation = _impl->Generation;
    net::post(_impl->Io, [impl = _impl.get(), generation, text = Serialize(message, Wire::Format)]() mutable {
        if (impl->Connection && impl->Generation == generation)
            impl->Connection->Write(std::move(text));
    });
    return generation;
}

long long ListenSocket::Connection() const {
    return _impl->Generation;
}

void ListenSocket::DropConnection() {
    net::post(_impl->Io, [impl = _impl.get()] {
        if (impl->Connection)
            impl->Connection->Close();
    });
}

} // namespace brackwold
