// The listeners of one client: a WebSocket on which it asks to follow paths, and gets each one's whole result at once
// and after every change.

#include "backend/json_scan.h"
#include "backend/server/http_server_parts.h"
#include "backend/server/server_log.h"
#include "backend/server/wire.h"
#include "backend/store/i_backend_store.h"
#include "base/records/serialization.h"

#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <boost/asio/post.hpp>
#include <fmt/format.h>

namespace brackwold::HttpServerParts {
namespace {

/// A listener's client that reads more slowly than this falls behind is dropped; it reconnects and is sent snapshots.
constexpr std::size_t OutboxLimit = 32 * 1024 * 1024;
/// What a WebSocket's message is written in at most, so that the rate of its client's reading is seen as it goes.
constexpr std::size_t WritePiece = 64 * 1024;
/// A game follows a few dozen paths at most. Each listener costs the node memory and a read at every change it hears,
/// so one connection may not open them without end.
constexpr std::size_t ListenersPerConnection = 1024;
/// What a WebSocket's buffer grows by at each read of a message, at most: a network frame's worth.
constexpr std::size_t MessagePiece = 1536;
/// The node's own bytes (a snapshot's few around its encoding, a refusal) that a socket's client may leave unread
/// before the node reads no more of its messages: each message that it sends may be answered with some forty bytes,
/// and a client that sent a byte's messages and read none of their answers held some fourteen times what it sent in
/// the node. A game sends a few dozen listeners and reads their answers as they come.
constexpr std::size_t OwnBytesAhead = 64 * 1024;

/// How long a client has to answer the close of a WebSocket that held no listener, before the node just ends it.
constexpr auto CloseAnswerTime = std::chrono::seconds(2);

/// What an encoding holds of the answers' budget while sockets' outboxes keep it, kept in the encoding's own control
/// block (as its deleter): every outbox that holds the encoding finds the same room, so that an encoding held once
/// counts once, under the account of the first listener that queued it, and its room goes back when the last outbox
/// has written or dropped it. What else holds the encoding, as the service's snapshot does for a moment, holds no room.
class EncodingRoom {
public:
    EncodingRoom() : _state(std::make_unique<State>()) {}

    void operator()(const std::string* encoding) const { delete encoding; }

    /// Takes the encoding's room for the account unless another outbox holds it already; each that takes it
    /// releases it once.
    ByteBudget::NoRoom Take(ByteBudget& budget, const std::optional<std::string>& account, std::size_t bytes) const {
        const std::scoped_lock lock(_state->Mutex);
        if (_state->Outboxes == 0)
            if (const ByteBudget::NoRoom refusal = budget.Take(account, bytes, _state->Room);
                refusal != ByteBudget::NoRoom::None)
                return refusal;
        ++_state->Outboxes;
        return ByteBudget::NoRoom::None;
    }

    void Release() const {
        const std::scoped_lock lock(_state->Mutex);
        if (--_state->Outboxes == 0)
            _state->Room.Give();
    }

private:
    struct State {
        std::mutex Mutex;
        ByteBudget::Hold Room;
        std::size_t Outboxes = 0;
    };
    std::unique_ptr<State> _state;
};

/// An outbox's share of its message's encoding's room, released with the message.
class RoomClaim {
public:
    RoomClaim() = default;
    explicit RoomClaim(const EncodingRoom* room) : _room(room) {}
    RoomClaim(RoomClaim&& other) noexcept : _room(std::exchange(other._room, nullptr)) {}
    RoomClaim& operator=(RoomClaim&& other) noexcept {
        if (this != &other) {
            Release();
            _room = std::exchange(other._room, nullptr);
        }
        return *this;
    }
    RoomClaim(const RoomClaim&) = delete;
    RoomClaim& operator=(const RoomClaim&) = delete;
    ~RoomClaim() { Release(); }

private:
    void Release() {
        if (const EncodingRoom* room = std::exchange(_room, nullptr))
            room->Release();
    }

    const EncodingRoom* _room = nullptr;
};

/// A message as it goes out. A snapshot's is its listener's few bytes around the result, whose encoding every
/// listener of one change shares: one account's listeners on one path cost one encoding of it, not one each.
struct Frame {
    std::string Head;
    std::shared_ptr<const std::string> Shared;
    std::string Tail;
    /// Declared after the encoding, so that it is released while the encoding, and its room, are still there.
    RoomClaim Claim;

    std::size_t Size() const { return OwnSize() + (Shared ? Shared->size() : 0); }
    std::size_t OwnSize() const { return Head.size() + Tail.size(); }
};

/// {"id", "json", "error"}, as Wire::SnapshotMessage is written.
Frame SnapshotFrame(long long clientId, const ListenSnapshot& snapshot) {
    if (!snapshot.Json)
        return {.Head = Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = snapshot.Error}, Wire::Format)};
    if (!snapshot.Encoded)
        snapshot.Encoded =
            std::shared_ptr<const std::string>(new std::string(JsonScan::Quote(*snapshot.Json)), EncodingRoom());
    return {.Head = fmt::format(R"({{"id":{},"json":)", clientId),
            .Shared = snapshot.Encoded,
            .Tail = fmt::format(R"(,"error":{}}})", static_cast<int>(snapshot.Error))};
}

/// One WebSocket that carries a client's listeners. Its handlers run on the connection's strand; snapshots from the
/// service's threads are posted there. Without a listener it waits for one as a connection waits for a request, and
/// is closed when ListenerWaitSeconds pass; with listeners, it makes room for a new client once none waits only if
/// each account on it holds another WebSocket (HttpServer::Impl::EvictIdle). Pings find a client that has gone. It
/// holds one of the node's places for WebSockets, which stop short of its connections (WebSocketCap).
///
/// The pings are the session's own, not the stream's keep-alive: the stream's timer cannot be stopped from outside
/// once it has fallen due, and a wait that had fallen due as the node's close began would end the connection in the
/// middle of the closing handshake. The session's own timer looks at the session before it pings, so a close stops it.
template <typename Stream>
class ListenSession final : public Deadline, public std::enable_shared_from_this<ListenSession<Stream>> {
public:
    ListenSession(HttpServer::Impl& server, Stream stream, ConnectionSlot slot)
        : _server(server),
          _socket(std::move(stream)),
          _executor(_socket.get_executor()),
          _slot(std::move(slot)),
          _pinger(_executor) {
        ClientAddress = &_slot.Address();
        Slot = &_slot;
        // A pong, or a ping of the client's own, is heard as a message is.
        _socket.control_callback([this](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::close)
                _heard = Clock::now();
        });
    }
    ListenSession(const ListenSession&) = delete;
    ListenSession& operator=(const ListenSession&) = delete;
    ~ListenSession() override {
        Finish();
        _server.End(*this, _slot);
    }

    void Expire() override {
        net::post(_executor, [self = this->shared_from_this()] {
            const Clock::time_point now = Clock::now();
            if (!self->Passed(now))
                return;
            if (!self->_outbox.empty() && self->WriteDue() <= now) {
                // Its client reads too slowly to be a real one's: what waits for it goes with it.
                ++self->_server.Metrics.SlowReadersEnded;
                beast::get_lowest_layer(self->_socket).close();
                return self->Finish();
            }
            self->CloseUnused();
        });
    }

    void Evict() override {
        net::post(_executor, [self = this->shared_from_this()] { beast::get_lowest_layer(self->_socket).close(); });
    }

    void Run(Request request) {
        beast::get_lowest_layer(_socket).expires_never();
        // The stream times the upgrade alone; the silence is the session's (Quiet).
        websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        _socket.set_option(timeout);
        _socket.read_message_max(static_cast<std::uint64_t>(_server.Settings.Config.Limits.MaxCallBytes));
        AwaitListener();
        // The upgrade is answered here rather than by the routes, so it is counted here as their answers are.
        const auto start = std::chrono::steady_clock::now();
        _socket.async_accept(request, [self = this->shared_from_this(), start](beast::error_code error) {
            if (error)
                return;
            self->_accepted = true;
            self->_server.Metrics.CountCall("listen", 101, std::chrono::steady_clock::now() - start);
            self->_socket.set_option(
                websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                                .idle_timeout = websocket::stream_base::none(),
                                                .keep_alive_pings = false});
            self->_heard = Clock::now();
            self->AwaitSilence(self->_heard);
            self->Read();
        });
    }

private:
    /// A listener, and the account whose share it takes, if any.
    struct Held {
        ListenId Id = 0;
        std::optional<std::string> Account;
    };

    /// Holding no listener, the socket waits for one as a connection waits for a request.
    void AwaitListener() {
        ExpireListenerWaitAt(Clock::now() + std::chrono::seconds(_server.Settings.ListenerWaitSeconds));
        _server.MarkIdle(this->shared_from_this(), Waiting::Listener);
    }

    /// When its wait for a listener ends, if it waits for one; its time is the sooner of that and its write's.
    void ExpireListenerWaitAt(Clock::time_point time) {
        _listenerDue = time;
        Rearm();
    }

    void Rearm() { ExpireAt(_outbox.empty() ? _listenerDue : std::min(_listenerDue, WriteDue())); }

    /// When the messages being written are too slow to be a real client's, since the outbox last had something.
    Clock::time_point WriteDue() const { return ReadDue(_server.Timeouts, _writeStart, _taken); }

    /// Its time without a listener is up: closed as WebSockets are, so that the client knows it was meant and
    /// connects again only for a listener; a client that does not answer the close is just left.
    void CloseUnused() {
        ExpireListenerWaitAt(Clock::time_point::max());
        if (!_accepted || _closing)
            return beast::get_lowest_layer(_socket).close();
        _closing = true;
        Finish();
        // The client's answer is awaited on the sweep, as the listener was; no timer of the stream runs meanwhile.
        ExpireAfter(CloseAnswerTime);
        _socket.async_close(websocket::close_reason(websocket::close_code::normal, "no listener"),
                            [self = this->shared_from_this()](beast::error_code) {});
    }

    /// Half a silence after the client was last heard from, it is pinged; half a silence after an unanswered ping, it
    /// is taken for gone and its connection ends. Armed only from here and once accepted, so one wait at a time runs.
    void AwaitSilence(Clock::time_point from) {
        _pinger.expires_at(from + HalfSilence());
        _pinger.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error)
                self->Quiet();
        });
    }

    void Quiet() {
        if (_finished)
            return;
        if (_pinged) {
            if (_heard <= _pingedAt) {
                beast::get_lowest_layer(_socket).close();
                return Finish();
            }
            _pinged = false;
        }
        const Clock::time_point now = Clock::now();
        if (now - _heard < HalfSilence())
            return AwaitSilence(_heard);
        _pinged = true;
        _pingedAt = now;
        // One ping at a time: a client that sent a message but has not taken the last ping yet is not asked again.
        if (!_pinging) {
            _pinging = true;
            _socket.async_ping({}, [self = this->shared_from_this()](beast::error_code) { self->_pinging = false; });
        }
        AwaitSilence(now);
    }

    Clock::duration HalfSilence() const {
        return Clock::duration(std::chrono::seconds(_server.Settings.ListenSilenceSeconds)) / 2;
    }

    /// A piece at a time: read whole, a message's buffer would be sized at once to the length that its frame's head
    /// declares, up to the bound, before the rest of it has come.
    void Read() {
        auto read = [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return self->Finish();
            self->_heard = Clock::now();
            // Closing, it takes no more listeners; the close reads on for the client's answer.
            if (self->_finished)
                return;
            if (!self->_socket.is_message_done())
                return self->Read();
            std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            // A listener's message is a few hundred bytes: a socket keeps no larger buffer between them.
            if (self->_buffer.capacity() > MessagePiece)
                self->_buffer.shrink_to_fit();
            const bool listened = !self->_listens.empty();
            self->Handle(text);
            if (std::exchange(self->_lookupDeferred, false))
                return self->HandleAfterDelay(std::move(text), listened);
            self->Heard(listened);
        };
        _socket.async_read_some(_buffer, MessagePiece, std::move(read));
    }

    /// A listener whose token's lookup waits (ServerRoutes::DefersLookup) is handled RefusalDelay later, the client's
    /// next messages left unread meanwhile: a client that sends ended tokens one after another so costs a read of the
    /// database a moment on each WebSocket.
    void HandleAfterDelay(std::string text, bool listened) {
        auto delay = std::make_shared<net::steady_timer>(_executor, RefusalDelay);
        delay->async_wait(
            [self = this->shared_from_this(), delay, text = std::move(text), listened](beast::error_code) {
                if (self->_finished)
                    return;
                self->Handle(text, true);
                self->Heard(listened);
            });
    }

    /// After a message is handled: the socket's place among those that may make room, and its next read.
    void Heard(bool listened) {
        if (_finished)
            return;
        // The client that spoke last is the last to make room for another.
        if (!_listens.empty()) {
            ExpireListenerWaitAt(Clock::time_point::max());
            _server.MarkIdle(this->shared_from_this(), Waiting::Change);
        } else if (listened) {
            AwaitListener();
        }
        // Its client reads none of what was answered: its next messages wait in its socket until it does.
        if (_ownBytes > OwnBytesAhead) {
            _readWaits = true;
            return;
        }
        Read();
    }

    /// Sets _lookupDeferred, and does nothing more, when the listener's token is to wait for its lookup.
    void Handle(const std::string& text, bool lookupWaited = false) {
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
        const auto refuse = [&](CallableStatusCode code) {
            Send(Serialize(Wire::SnapshotMessage{.Id = clientId, .Error = code}, Wire::Format));
        };
        if (_listens.size() >= ListenersPerConnection) {
            ++_server.Metrics.ListenersRefusedForConnection;
            return refuse(CallableStatusCode::ResourceExhausted);
        }
        // A token that the service did not issue is looked up within its address's allowance, and refused past it.
        if (!message.Token.empty() && _server.Routes.RefusesTokens(_slot.Address(), message.Token))
            return refuse(CallableStatusCode::Unauthenticated);
        if (!lookupWaited && _server.Routes.DefersLookup(_slot.Address(), message.Token)) {
            _lookupDeferred = true;
            return;
        }
        std::optional<std::string> account;
        try {
            account = _server.Endpoint.CallerAccount(message.Token);
            if (!account && !message.Token.empty())
                _server.Routes.CountUnknownToken(_slot.Address());
            if (!TakePlace(account))
                return refuse(CallableStatusCode::ResourceExhausted);
            const std::weak_ptr<ListenSession> weak = this->shared_from_this();
            const ListenId id = _server.Endpoint.Listen(message.Target, message.Token,
                                                        [weak, clientId](const ListenSnapshot& snapshot) {
                                                            if (const std::shared_ptr<ListenSession> self = weak.lock())
                                                                self->Post(clientId, snapshot);
                                                        });
            _listens[clientId] = {id, std::move(account)};
            ++_server.Metrics.Listeners;
            return;
        } catch (const FunctionsError& error) {
            refuse(error.Code);
        } catch (const StoreOutage&) {
            refuse(CallableStatusCode::Unavailable);
        } catch (const std::exception&) {
            LogServerFault("listen");
            refuse(CallableStatusCode::Internal);
        }
        // Refused: the place that it took, if any, is given back.
        _server.Holds.Give(account, Holder());
    }

    /// Takes the account's place for one more listener on this socket, and counts a refusal by the bound it met.
    bool TakePlace(const std::optional<std::string>& account) {
        switch (_server.Holds.Take(account, Holder())) {
        case ListenerHolds::Refusal::None: return true;
        case ListenerHolds::Refusal::Sockets: ++_server.Metrics.ListenersRefusedForSockets; return false;
        case ListenerHolds::Refusal::Listeners: ++_server.Metrics.ListenersRefusedForListeners; return false;
        }
        return false;
    }

    /// How the node's count of each account's listeners knows this socket.
    ListenerHolds::Holder Holder() const { return static_cast<const Deadline*>(this); }

    /// From any thread.
    void Post(long long clientId, const ListenSnapshot& snapshot) {
        net::post(_executor,
                  [self = this->shared_from_this(), clientId, ended = snapshot.Error != CallableStatusCode::None,
                   frame = SnapshotFrame(clientId, snapshot)]() mutable {
                      if (ended) {
                          self->Drop(clientId);
                          if (self->_listens.empty() && !self->_finished)
                              self->AwaitListener();
                      }
                      if (frame.Shared && !self->TakeRoom(frame, clientId))
                          return;
                      self->Send(std::move(frame));
                  });
    }

    /// A snapshot's encoding holds its room among the answers being written while an outbox keeps it, under its
    /// listener's account (EncodingRoom). Where the node's budget or the account's share has none left, the socket
    /// ends as one whose outbox overflows does, and what waited in it goes: its client connects again and is sent
    /// snapshots, while a client that reads nothing holds no more than the budget.
    bool TakeRoom(Frame& frame, long long clientId) {
        if (_finished)
            return false;
        const EncodingRoom* room = std::get_deleter<EncodingRoom>(frame.Shared);
        if (!room)
            return true;
        const auto found = _listens.find(clientId);
        const ByteBudget::NoRoom refusal = room->Take(
            _server.Answers, found == _listens.end() ? std::nullopt : found->second.Account, frame.Shared->size());
        if (refusal == ByteBudget::NoRoom::None) {
            frame.Claim = RoomClaim(room);
            return true;
        }
        ++(refusal == ByteBudget::NoRoom::Node ? _server.Metrics.WebSocketsEndedFull
                                               : _server.Metrics.WebSocketsEndedForAccount);
        beast::get_lowest_layer(_socket).close();
        Finish();
        return false;
    }

    void Drop(long long clientId) {
        const auto found = _listens.find(clientId);
        if (found == _listens.end())
            return;
        GiveBack(found->second);
        _listens.erase(found);
        --_server.Metrics.Listeners;
    }

    void GiveBack(const Held& held) {
        _server.Endpoint.Unlisten(held.Id);
        _server.Holds.Give(held.Account, Holder());
    }

    void Send(std::string text) { Send(Frame{.Head = std::move(text)}); }

    void Send(Frame frame) {
        if (_finished)
            return;
        _outboxBytes += frame.Size();
        _ownBytes += frame.OwnSize();
        if (_outboxBytes > OutboxLimit) {
            beast::get_lowest_layer(_socket).close();
            return Finish();
        }
        _outbox.push_back(std::move(frame));
        if (_outbox.size() > 1)
            return;
        _writeStart = Clock::now();
        _taken = 0;
        Write();
    }

    /// Writes the first message of the outbox a piece at a time, each a frame of it, so that a client that reads too
    /// slowly is seen before the whole is out (Expire).
    void Write() {
        _socket.text(true);
        const Frame& frame = _outbox.front();
        if (!_unsent)
            _unsent.emplace(
                std::array{net::const_buffer(net::buffer(frame.Head)),
                           frame.Shared ? net::const_buffer(net::buffer(*frame.Shared)) : net::const_buffer(),
                           net::const_buffer(net::buffer(frame.Tail))});
        Rearm();
        const bool last = beast::buffer_bytes(*_unsent) <= WritePiece;
        _socket.async_write_some(last, beast::buffers_prefix(WritePiece, *_unsent),
                                 [self = this->shared_from_this()](beast::error_code error, std::size_t taken) {
                                     if (error)
                                         return self->Finish();
                                     self->_taken += taken;
                                     self->_unsent->consume(taken);
                                     if (beast::buffer_bytes(*self->_unsent) == 0) {
                                         self->_unsent.reset();
                                         self->_outboxBytes -= self->_outbox.front().Size();
                                         self->_ownBytes -= self->_outbox.front().OwnSize();
                                         self->_outbox.pop_front();
                                         self->ReadOnceRead();
                                     }
                                     if (self->_outbox.empty())
                                         return self->Rearm();
                                     self->Write();
                                 });
    }

    /// Reads the client's messages again once it has read what was answered.
    void ReadOnceRead() {
        if (!_readWaits || _finished || _ownBytes > OwnBytesAhead / 2)
            return;
        _readWaits = false;
        Read();
    }

    void Finish() {
        if (_finished)
            return;
        _finished = true;
        // The pinger's wait holds the session, and with it the connection's place.
        beast::error_code ignored;
        _pinger.cancel(ignored);
        for (const auto& [clientId, held] : _listens)
            GiveBack(held);
        _server.Metrics.Listeners -= static_cast<std::int64_t>(_listens.size());
        _listens.clear();
    }

    HttpServer::Impl& _server;
    websocket::stream<Stream> _socket;
    /// The stream's strand, for the sweep's thread to reach.
    const typename Stream::executor_type _executor;
    ConnectionSlot _slot;
    beast::flat_buffer _buffer;
    std::deque<Frame> _outbox;
    std::size_t _outboxBytes = 0;
    /// What of the outbox is the node's own, and whether the next message is left unread until less of it is.
    std::size_t _ownBytes = 0;
    bool _readWaits = false;
    /// Whether the message just handled waits for its token's lookup (HandleAfterDelay).
    bool _lookupDeferred = false;
    /// What is left to write of the outbox's first message; since when the outbox has had something, and how much of
    /// it the client's socket has taken since; when its wait for a listener ends, if it waits.
    std::optional<beast::buffers_suffix<std::array<net::const_buffer, 3>>> _unsent;
    Clock::time_point _writeStart;
    std::size_t _taken = 0;
    Clock::time_point _listenerDue = Clock::time_point::max();
    std::map<long long, Held> _listens;
    net::steady_timer _pinger;
    /// When the client last sent a frame, and whether (and when) it has been pinged since.
    Clock::time_point _heard;
    bool _pinged = false;
    Clock::time_point _pingedAt;
    bool _pinging = false;
    bool _accepted = false;
    bool _closing = false;
    bool _finished = false;
};

} // namespace

template <typename Stream>
void ServeListeners(HttpServer::Impl& server, Stream stream, ConnectionSlot slot, Request upgrade) {
    auto session = std::make_shared<ListenSession<Stream>>(server, std::move(stream), std::move(slot));
    server.Watch(session);
    session->Run(std::move(upgrade));
}

template void ServeListeners(HttpServer::Impl&, ServerPlainStream, ConnectionSlot, Request);
template void ServeListeners(HttpServer::Impl&, ServerTlsStream, ConnectionSlot, Request);

} // namespace brackwold::HttpServerParts
