// One connection's requests, read with the node's limits and answered one after another while the client keeps it
// alive; an upgrade hands it on to its listeners.

#include "backend/server/head_token.h"
#include "backend/server/http_server_parts.h"
#include "backend/server/server_routes.h"
#include "backend/server/unsent_hold.h"
#include "backend/server/wire.h"

#include <array>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <netinet/tcp.h>

namespace brackwold::HttpServerParts {
namespace {

constexpr std::size_t HeaderLimit = 16 * 1024;
/// How long a connection that ends is still read, so that what the client sends meanwhile does not cost it the answer.
constexpr auto LingerTime = std::chrono::seconds(5);
constexpr std::size_t DrainBytes = 16 * 1024;
/// The least room of a body's first read past its head: a head that declares a body and sends nothing more costs the
/// node no more than this. Each room after it holds what has come and what waits in the socket, and about doubles
/// what has come (GrownRoom).
constexpr std::size_t FirstBodyPiece = 4 * 1024;

/// The room for a body of `length` bytes to hold `needed` of them: the length halved as often as that still holds
/// them. A body so takes less than twice what it needs, and its last step is to its length, with nothing to spare;
/// each step about doubles the room, as the string's own growth would, so that what came is copied a few times at
/// most.
std::size_t GrownRoom(std::size_t needed, std::size_t length) {
    std::size_t room = length;
    while (room > needed && (room + 1) / 2 >= needed)
        room = (room + 1) / 2;
    return room;
}

/// What the kernel keeps for a connection's socket of what it has yet to send. Left to itself, a socket's buffers grow
/// to megabytes for a client that reads fast, and take whole the answers and messages of one that then stops, where
/// neither the budget for answers nor the rate of its client's reading sees them; held to this, what a client does not
/// read waits in the node, which counts it in both and ends it. Ordinary answers are far smaller, and a large one
/// leaves as fast as its client reads: the kernel is handed more each time what it holds falls below half of this.
constexpr std::size_t UnsentInKernel = 16 * 1024;

/// An answer this large may not fit its client's socket at once, and holds its room among the answers being written
/// (ByteBudget); a smaller one leaves whole in the write that sends it, as a socket that has sent what it held takes
/// UnsentInKernel at least.
constexpr std::size_t BudgetedAnswerBytes = UnsentInKernel;

/// Holds what the kernel keeps unsent for the socket to UnsentInKernel, for its answers and, once it is a WebSocket,
/// its messages. A socket that refuses it still serves, its unread answers held in its buffers beside the budget; the
/// node's log says so at the first.
void KeepUnsentSmall(ServerSocket& socket) {
    static std::atomic<bool> said = false;
    beast::error_code refused;
    (void)socket.set_option(net::detail::socket_option::integer<IPPROTO_TCP, TCP_NOTSENT_LOWAT>(UnsentInKernel),
                            refused);
    SayIfUnsentHoldRefused(refused, said);
}

/// One connection: requests one after another while the client keeps it alive, or an upgrade to a ListenSession.
template <typename Stream>
class HttpSession final : public Deadline, public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(HttpServer::Impl& server, Stream stream, std::string address, std::optional<std::string> keptFor)
        : _server(server),
          _stream(std::move(stream)),
          _executor(_stream.get_executor()),
          _slot(server, std::move(address), keptFor) {
        ClientAddress = &_slot.Address();
        Slot = &_slot;
        Kept.store(keptFor.has_value(), std::memory_order_relaxed);
    }
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession() override { _server.End(*this, _slot); }

    void Expire() override {
        net::post(_executor, [self = this->shared_from_this()] {
            if (!self->Passed(Clock::now()))
                return;
            if (self->_unsent)
                ++self->_server.Metrics.SlowReadersEnded;
            beast::get_lowest_layer(self->_stream).close();
        });
    }

    void Evict() override {
        net::post(_executor, [self = this->shared_from_this()] { beast::get_lowest_layer(self->_stream).close(); });
    }

    void Run() {
        if constexpr (IsTls<Stream>) {
            ExpireAfter(_server.Timeouts.Transfer);
            // Until its handshake is done a connection has asked for nothing, and makes room as one that waits for a
            // request does: a full node of silent ones would otherwise refuse every new client.
            _server.MarkIdle(this->shared_from_this());
            _stream.async_handshake(ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code error) {
                                        self->_server.MarkBusy(*self);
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
        _lookupWaited = false;
        _parser->header_limit(HeaderLimit);
        _buffer.max_size(std::numeric_limits<std::size_t>::max());
        ExpireAfter(_server.Timeouts.Idle);
        _server.MarkIdle(this->shared_from_this());
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    }

    void OnHeader(beast::error_code error) {
        Asked.store(true, std::memory_order_relaxed);
        _server.MarkBusy(*this);
        // Chosen to make room as its head came, it holds no place to be served in: its close is on its way.
        if (!_slot.Held())
            return;
        if (error)
            return Refuse(error);
        Request& request = _parser->get();
        if (websocket::is_upgrade(request)) {
            if (View(request.target()) != Wire::Listen)
                return Reply(RefusalAnswer(CallableStatusCode::NotFound), false);
            if (const ConnectionSlot::NoRoom refusal = _slot.BecomeWebSocket(); refusal != ConnectionSlot::NoRoom::None)
                return RefuseWebSocket(refusal);
            // The socket keeps its own time from here.
            ExpireNever();
            ServeListeners(_server, std::move(_stream), std::move(_slot), _parser->release());
            return;
        }
        if (!_lookupWaited &&
            _server.Routes.DefersLookup(View(request.method_string()), View(request.target()),
                                        BearerToken(View(request[http::field::authorization])), _slot.Address()))
            return LookUpAfterDelay();
        const std::size_t limit = _server.Routes.BodyLimit(View(request.target()));
        if (_parser->content_length() && *_parser->content_length() > limit)
            return Reply(ServerRoutes::TooLarge(), false);
        if (!_continued && (_parser->chunked() || _parser->content_length().value_or(0) > 0))
            if (std::optional<HttpAnswer> refusal = CheckBodyHead(_parser->content_length().value_or(limit)))
                return Reply(std::move(*refusal), false);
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
        if (_parser->is_done())
            return OnRequest();
        _parser->body_limit(limit);
        // A chunk's size line, with its extensions, and the trailers wait whole in the buffer for the parser, which
        // bounds neither: the buffer holds no more of them than of a head, while the chunks' data leaves it as it
        // comes. Past that the body is refused as too large (Refuse).
        _buffer.max_size(std::max(HeaderLimit, _buffer.size()));
        BodyBegins(0);
        ReadChunks(0);
    }

    /// A body of no declared length, chunked, through the parser, its rate counted as it comes.
    void ReadChunks(std::size_t received) {
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = this->shared_from_this(), received](beast::error_code error, std::size_t bytes) {
                                  if (error) {
                                      self->BodyEnds();
                                      return self->Refuse(error);
                                  }
                                  self->BodyCame(received + bytes);
                                  if (!self->RoomFor(std::max(FirstBodyPiece, self->_parser->get().body().capacity())))
                                      return;
                                  if (!self->_parser->is_done())
                                      return self->ReadChunks(received + bytes);
                                  self->BodyEnds();
                                  self->OnRequest();
                              });
    }

    /// Before a byte of its body is read: a request whose call acts for an account is refused without one, else the
    /// refusal to answer; and the body takes the room of its first piece among those under way, for its account and
    /// its address. What it declares is no claim on the node: a client that sends nothing more costs no more.
    std::optional<HttpAnswer> CheckBodyHead(std::size_t declared) {
        const Request& request = _parser->get();
        ServerRoutes::HeadCheck head =
            _server.Routes.CheckHead(View(request.method_string()), View(request.target()),
                                     BearerToken(View(request[http::field::authorization])), _slot.Address());
        if (head.Refusal)
            return std::move(head.Refusal);
        _server.TakeBodyRoom(*this, head.Account, std::min(declared, FirstBodyPiece));
        return std::nullopt;
    }

    /// The body's room grows to `bytes` as more of it comes; where none is to be had, the body is refused for now,
    /// and what came of it goes: false then, and the connection ends once the refusal is written.
    bool RoomFor(std::size_t bytes) {
        const ByteBudget::NoRoom refusal = _server.GrowBodyRoom(*this, bytes);
        if (refusal == ByteBudget::NoRoom::None)
            return true;
        BodyEnds();
        const bool full = refusal == ByteBudget::NoRoom::Node;
        ++(full ? _server.Metrics.BodiesRefusedFull : _server.Metrics.BodiesRefusedForAccount);
        HttpAnswer answer = ServerRoutes::NoRoomForBody(full);
        _server.Routes.CountUnread(View(_parser->get().target()), answer);
        std::string().swap(_parser->get().body());
        Reply(std::move(answer), false);
        return false;
    }

    /// A body of known length goes straight into the request's string: what came with the head, then the rest as it
    /// comes. Through the parser, a cloud save would be read 64 kB at a time, each piece copied once more out of the
    /// connection's buffer.
    void ReadBody(std::size_t length) {
        std::string& body = _parser->get().body();
        const std::size_t buffered = std::min(_buffer.size(), length);
        body.assign(static_cast<const char*>(_buffer.data().data()), buffered);
        _bodyCame = buffered;
        _buffer.consume(buffered);
        ShrinkBuffer();
        if (buffered == length) {
            // Whole with its head, at no rate that another may pass.
            Deadline::BodyBegins(buffered, _server.Timeouts);
            if (length > FirstBodyPiece && !RoomFor(length))
                return;
            return OnRequest();
        }
        BodyBegins(buffered);
        ReadBodyOn(length);
    }

    /// Reads into the string's room, which grows once what has come fills it: from a small first piece, each time to
    /// as much as GrownRoom gives for what waits in the socket, or a byte, more: about twice what has come, never past
    /// the body's length. A body sent at once so takes its room in a step or two, and each byte of room is cleared
    /// once, however little each read brings.
    void ReadBodyOn(std::size_t length) {
        std::string& body = _parser->get().body();
        if (_bodyCame == body.size()) {
            beast::error_code ignored;
            const std::size_t waiting = beast::get_lowest_layer(_stream).socket().available(ignored);
            const std::size_t room = GrownRoom(
                std::min(length, std::max(FirstBodyPiece, _bodyCame + std::max<std::size_t>(1, waiting))), length);
            // What waits in the socket has come too, and counts for the body's rate as it asks for room.
            if (waiting > 0)
                BodyCame(std::min(length, _bodyCame + waiting));
            if (!RoomFor(room))
                return;
            body.reserve(room);
            body.resize(room);
        }
        _stream.async_read_some(net::buffer(body.data() + _bodyCame, body.size() - _bodyCame),
                                [self = this->shared_from_this(), length](beast::error_code error, std::size_t read) {
                                    // A client that ends halfway through its body has nothing to be answered.
                                    if (error) {
                                        self->BodyEnds();
                                        return self->Close();
                                    }
                                    self->_bodyCame += read;
                                    if (self->_bodyCame == length) {
                                        self->BodyEnds();
                                        return self->OnRequest();
                                    }
                                    self->BodyCame(self->_bodyCame);
                                    self->ReadBodyOn(length);
                                });
    }

    /// A body is read at its client's rate, or makes room for another client once it is overdue, too slow to be a
    /// real one's; past its time it ends (Deadline::BodyCame).
    void BodyBegins(std::size_t received) {
        Deadline::BodyBegins(received, _server.Timeouts);
        _server.MarkIdle(this->shared_from_this(), Waiting::Body);
    }
    void BodyCame(std::size_t received) { Deadline::BodyCame(received, _server.Timeouts); }
    void BodyEnds() { _server.MarkBusy(*this); }

    /// The node, or the client's address, holds as many WebSockets as it may: the client is told so and when to try
    /// again, counted as the upgrades that are taken are, and its connection ends, as it asked for nothing else.
    void RefuseWebSocket(ConnectionSlot::NoRoom refusal) {
        const bool full = refusal == ConnectionSlot::NoRoom::Node;
        ++(full ? _server.Metrics.WebSocketsRefusedFull : _server.Metrics.WebSocketsRefusedForAddress);
        HttpAnswer answer = ServerRoutes::NoRoomForWebSocket(full);
        _server.Metrics.CountCall("listen", answer.Status, {});
        Reply(std::move(answer), false);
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
        ShrinkBuffer();
        // The service's time is not the client's.
        ExpireNever();
        Request& request = _parser->get();
        if (AccountRefused()) {
            HttpAnswer refusal = ServerRoutes::NoRoomForAnswer(false);
            _server.Routes.CountUnread(View(request.target()), refusal);
            return Reply(std::move(refusal), request.keep_alive());
        }
        if (request.body().size() >= _server.BulkFrom) {
            // The request stays in the parser, untouched by the strand, until the answer is posted back to it.
            net::post(_server.Bulk, [self = this->shared_from_this()] {
                HttpAnswer answer = self->Handle();
                net::post(self->_executor, [self, answer = std::move(answer)]() mutable {
                    self->Reply(std::move(answer), self->_parser->get().keep_alive());
                });
            });
            return;
        }
        Reply(Handle(), request.keep_alive());
    }

    /// Most connections are idle most of the time, and a body's reads go into its own string: neither keeps a large
    /// buffer meanwhile.
    void ShrinkBuffer() {
        if (_buffer.capacity() > HeaderLimit && _buffer.size() < HeaderLimit)
            _buffer.shrink_to_fit();
    }

    HttpAnswer Handle() {
        Request& request = _parser->get();
        const std::string_view token = BearerToken(View(request[http::field::authorization]));
        HttpAnswer answer = _server.Routes.Handle(View(request.method_string()), View(request.target()), token,
                                                  std::move(request.body()), _slot.Address());
        KeepIfSignedIn(token, answer);
        return answer;
    }

    /// A connection on which a call was served with a token that the service issued, and that names an account, is
    /// its player's: it leaves its address's share, so that nothing else behind the address closes it or keeps it
    /// out, within what one account may keep (KeptConnectionsPerAccount). Asked once a connection, of an account
    /// that the call has just found, so a player's calls pay next to nothing for it and a guess nothing.
    void KeepIfSignedIn(std::string_view token, const HttpAnswer& answer) {
        if (answer.Status >= 400 || token.empty() || Kept.load(std::memory_order_relaxed) ||
            !_server.Endpoint.Issued(token))
            return;
        std::optional<std::string> account;
        try {
            account = _server.Endpoint.CallerAccount(token);
        } catch (const FunctionsError&) {
            return;
        }
        if (account && _slot.KeepFor(*account))
            Kept.store(true, std::memory_order_relaxed);
    }

    /// The head is written by hand, as it has only three fields, and leaves with the body in one write.
    void Reply(HttpAnswer answer, bool keepAlive) {
        // The request's body is gone: the call took it, or it never came.
        _server.GiveBodyRoom(*this);
        if (std::exchange(answer.Delayed, false))
            return ReplyAfterDelay(std::move(answer), keepAlive);
        if (answer.Body.size() >= BudgetedAnswerBytes)
            if (std::optional<HttpAnswer> refusal = TakeAnswerRoom(answer.Body.size()))
                answer = std::move(*refusal);
        const auto status = static_cast<unsigned>(answer.Status);
        _head.clear();
        fmt::format_to(std::back_inserter(_head), "HTTP/1.1 {} {}\r\nContent-Type: {}\r\n{}Content-Length: {}\r\n",
                       status, View(http::obsolete_reason(http::int_to_status(status))), answer.ContentType,
                       keepAlive ? "" : "Connection: close\r\n", answer.Body.size());
        if (answer.RetryAfterSeconds > 0)
            fmt::format_to(std::back_inserter(_head), "Retry-After: {}\r\n", answer.RetryAfterSeconds);
        _head += "\r\n";
        _answer = std::move(answer.Body);
        _unsent.emplace(std::array{net::const_buffer(net::buffer(_head)), net::const_buffer(net::buffer(_answer))});
        _writeStart = Clock::now();
        _taken = 0;
        if constexpr (!IsTls<Stream>) {
            // Most answers fit the socket's buffer. Written here, the connection goes on to its next request on this
            // thread; an asynchronous write that completes at once would hand that to another thread, woken for it.
            beast::error_code error;
            _taken = net::write(_stream.socket(), *_unsent, error);
            _unsent->consume(_taken);
            if (error && error != net::error::would_block)
                return Close();
            if (!error)
                return Written(keepAlive);
        }
        WriteRest(keepAlive);
    }

    /// A refusal for the address's allowance is sent RefusalDelay late, the connection meanwhile among those that may
    /// make room, so that a client that asks again as soon as it is answered asks no faster than the delay allows, not
    /// as fast as the node refuses.
    void ReplyAfterDelay(HttpAnswer answer, bool keepAlive) {
        _server.MarkIdle(this->shared_from_this());
        auto delay = std::make_shared<net::steady_timer>(_executor, RefusalDelay);
        delay->async_wait(
            [self = this->shared_from_this(), delay, answer = std::move(answer), keepAlive](beast::error_code) mutable {
                self->_server.MarkBusy(*self);
                // Closed to make room meanwhile: its close is on its way.
                if (self->_slot.Held())
                    self->Reply(std::move(answer), keepAlive);
            });
    }

    /// A request whose token's lookup waits (ServerRoutes::DefersLookup) goes on from its head RefusalDelay later, its
    /// body unread meanwhile and its connection among those that may make room, as for a refusal's delay: a client
    /// that sends ended tokens one after another so costs a read of the database a moment on each connection.
    void LookUpAfterDelay() {
        _lookupWaited = true;
        _server.MarkIdle(this->shared_from_this());
        auto delay = std::make_shared<net::steady_timer>(_executor, RefusalDelay);
        // OnHeader takes the connection back, or ends there if it was closed to make room meanwhile.
        delay->async_wait([self = this->shared_from_this(), delay](beast::error_code) { self->OnHeader({}); });
    }

    /// Writes what the socket takes, and ends the connection once its client reads too slowly to be a real one's.
    void WriteRest(bool keepAlive) {
        ExpireAt(ReadDue(_server.Timeouts, _writeStart, _taken));
        _stream.async_write_some(
            *_unsent, [self = this->shared_from_this(), keepAlive](beast::error_code error, std::size_t taken) {
                if (error)
                    return self->Close();
                self->_taken += taken;
                self->_unsent->consume(taken);
                if (beast::buffer_bytes(*self->_unsent) > 0)
                    return self->WriteRest(keepAlive);
                self->Written(keepAlive);
            });
    }

    void Written(bool keepAlive) {
        LetAnswerGo();
        if (!keepAlive)
            return Close();
        Read();
    }

    /// The account of the request's token, if any; none when the service cannot tell for now, as the answer is then
    /// counted under the node's budget alone.
    std::optional<std::string> Account() const {
        if (!_parser)
            return std::nullopt;
        try {
            return _server.Endpoint.CallerAccount(BearerToken(View(_parser->get()[http::field::authorization])));
        } catch (const FunctionsError&) {
            return std::nullopt;
        }
    }

    /// Whether the request is refused before it is served, as its account's answers being written hold their share.
    /// While no account's is, as all of the time but for a client that does not read, whose the request is is not even
    /// asked: a token of nobody's costs a read of the database to find so.
    bool AccountRefused() {
        if (!_server.Answers.AnyRefused())
            return false;
        const std::optional<std::string> account = Account();
        if (!account || !_server.Answers.Refuses(*account))
            return false;
        ++_server.Metrics.AnswersRefusedForAccount;
        return true;
    }

    /// An answer that its client's socket may not take at once holds its room among the answers being written, the
    /// node's and its account's, until its client has read it: else the refusal to send in its place, for now.
    std::optional<HttpAnswer> TakeAnswerRoom(std::size_t bytes) {
        const ByteBudget::NoRoom refusal = _server.Answers.Take(Account(), bytes, _answerRoom);
        if (refusal == ByteBudget::NoRoom::None)
            return std::nullopt;
        const bool full = refusal == ByteBudget::NoRoom::Node;
        ++(full ? _server.Metrics.AnswersRefusedFull : _server.Metrics.AnswersRefusedForAccount);
        return ServerRoutes::NoRoomForAnswer(full);
    }

    /// The answer is read, or its client gone: its memory and its room go at once, not with the connection.
    void LetAnswerGo() {
        _unsent.reset();
        std::string().swap(_answer);
        _answerRoom.Give();
    }

    void Close() {
        // What came of a body that is not to be answered goes with its room, not after the linger.
        if (_parser)
            std::string().swap(_parser->get().body());
        _server.GiveBodyRoom(*this);
        LetAnswerGo();
        // Done with its client, it is the first that may go to make room for another.
        _server.MarkIdle(this->shared_from_this());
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
        // What was not read of the request goes first, so that a buffer held to its bound has room.
        _buffer.consume(_buffer.size());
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
    /// What the client's socket has yet to take of the head and answer, while they are written; since when, and how
    /// much it took since.
    std::optional<beast::buffers_suffix<std::array<net::const_buffer, 2>>> _unsent;
    Clock::time_point _writeStart;
    std::size_t _taken = 0;
    /// The room that the answer being written holds among those of the node and of its account.
    ByteBudget::Hold _answerRoom;
    /// Whether the request under way was told to go on.
    bool _continued = false;
    /// Whether the request under way has waited for its token's lookup (LookUpAfterDelay).
    bool _lookupWaited = false;
    /// What has come of the body that ReadBody reads, at the front of its string.
    std::size_t _bodyCame = 0;

    static constexpr std::string_view ContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";
};

} // namespace

void ServeConnection(HttpServer::Impl& server, ServerSocket socket, std::string address,
                     std::optional<std::string> keptFor) {
    KeepUnsentSmall(socket);
    if (server.Tls) {
        auto session = std::make_shared<HttpSession<ServerTlsStream>>(
            server, ServerTlsStream(std::move(socket), *server.Tls), std::move(address), std::move(keptFor));
        server.Watch(session);
        session->Run();
    } else {
        auto session = std::make_shared<HttpSession<ServerPlainStream>>(server, ServerPlainStream(std::move(socket)),
                                                                        std::move(address), std::move(keptFor));
        server.Watch(session);
        session->Run();
    }
}

} // namespace brackwold::HttpServerParts
