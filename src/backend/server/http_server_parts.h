#pragma once

// What the files of HttpServer share: the types of its connections, their deadlines and their places under the node's
// limits, and the server's own state. Included only by those files, as the network library's headers are large.

#include "backend/i_backend_endpoint.h"
#include "backend/server/address_allowance.h"
#include "backend/server/beast_streams.h"
#include "backend/server/body_draws.h"
#include "backend/server/byte_budget.h"
#include "backend/server/held_refusals.h"
#include "backend/server/http_server.h"
#include "backend/server/listener_holds.h"
#include "backend/server/server_metrics.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

namespace brackwold {
namespace HttpServerParts {

using namespace net_streams;

/// Each connection works on a strand of its own, which its streams hold by its own type: held as the library's
/// type-erased executor, it cost an allocation and changes to a shared count for every read and write.
using Strand = net::strand<net::io_context::executor_type>;
using ServerSocket = net::basic_stream_socket<tcp, Strand>;
using ServerPlainStream = beast::basic_stream<tcp, Strand>;
using ServerTlsStream = beast::ssl_stream<ServerPlainStream>;

using Request = http::request<AppendedBody>;

inline std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

class Deadline;
class ConnectionSlot;

/// What a connection waits for, which says how it may make room for another: a request (or its client's reading of
/// its last answer), a new connection's first request (or its TLS handshake), the rest of a request's body, a
/// WebSocket's first listener, or the changes that a WebSocket's listeners hear.
enum class Waiting { Request, FirstRequest, Body, Listener, Change };

/// A connection's place among those that may make room for another. It may be going, its last owner gone, until its
/// end takes it off: `Live` is empty then, while `Connection` still names it, and its fields may be read, under the
/// server's IdleMutex, until that end.
struct IdleEntry {
    std::weak_ptr<Deadline> Live;
    const Deadline* Connection = nullptr;
};

/// What one address's bodies may hold of the node's budget for bodies before they are the first to make room: this
/// part of it (an eighth), so that a few addresses cannot keep the budget from the rest (ByteBudget::AddressBytes).
inline constexpr std::size_t AddressShareOfBodies = 8;

/// Why a new connection's address would refuse it: it holds its share and none of its own waits that may go for it
/// ("address"), or its own have been closed for its next faster than its allowance ("address_pace").
enum class AddressRefusal { None, Share, Pace };

/// How long a body has before what has come of it is weighed against its time: until then it counts as if it had been
/// under way so long, and gives its room to no other body, so that one just begun is not judged by the first bytes of
/// a round trip. A save over a slow network (20 kB/s) so counts 16 kB/s once its first piece has come.
inline constexpr std::chrono::milliseconds BodyMoment{250};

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
    /// From any thread: closes the connection, which waits for a request that has not begun, reads a body that has
    /// come too slowly or is a WebSocket, to make room for another.
    virtual void Evict() = 0;

    /// While it reads a body: the moment from which it is overdue, having come more slowly than
    /// HttpTimeouts::MinBodyRate since its head, unless more of it comes first. Written on the connection's strand,
    /// read by whoever makes room.
    Clock::time_point BodyOverdueSince() const {
        return Clock::time_point(Clock::duration(_bodyOverdue.load(std::memory_order_relaxed)));
    }
    /// While it reads a body, its rate: what it has done for its time, the bytes that have come of it a second since
    /// its head, counted from no less than BodyMoment. Read by whoever makes room, as BodyOverdueSince is.
    double BodyRate(Clock::time_point now) const {
        return static_cast<double>(_bodyCame.load(std::memory_order_relaxed)) /
               std::chrono::duration<double>(std::max<Clock::duration>(BodyAge(now), BodyMoment)).count();
    }
    /// Whether its body has had its moment, and may be judged by its rate.
    bool BodyJudged(Clock::time_point now) const { return BodyAge(now) >= BodyMoment; }

    /// Its place among the connections that wait as it does, while it waits, and among its address's that wait for a
    /// request; under the server's IdleMutex, as is when it began to wait.
    std::optional<std::list<IdleEntry>::iterator> IdlePlace;
    std::optional<std::list<IdleEntry>::iterator> AddressPlace;
    Waiting Waits = Waiting::Request;
    Clock::time_point WaitsSince;
    /// Its client's address (AddressGroup), and its places under the limits, which whoever closes it to make room
    /// gives back at once.
    const std::string* ClientAddress = nullptr;
    ConnectionSlot* Slot = nullptr;
    /// What its request's body holds of the node's budget for bodies: taken, grown and given back by the server's
    /// bodies alone (TakeBodyRoom, GrowBodyRoom, GiveBodyRoom), on its strand or by whoever closes it to make room.
    ByteBudget::Hold BodyRoom;
    /// Where its body is listed among those that may give way, while it reads one; under the server's IdleMutex.
    BodyDraws::Places DrawPlaces;
    /// When it took its place, in the order of places taken: the quietest client's is the least.
    std::uint64_t QuietSince = 0;
    /// Whether a request's head has come on it: until one has, it waits for its first (Waiting::FirstRequest). Set on
    /// its strand, read by MarkIdle.
    std::atomic<bool> Asked = false;
    /// Whether it is kept for the account whose token it carried (ConnectionSlot::KeepFor): then it is none of its
    /// address's, which neither counts it in its share nor closes it to let its next in. Set on its strand, read by
    /// whoever makes room.
    std::atomic<bool> Kept = false;

protected:
    /// When a write that began at `start`, of which the client's socket has taken `taken` bytes, is too slow to be a
    /// real client's (HttpTimeouts::ReadGrace).
    static Clock::time_point ReadDue(const HttpTimeouts& timeouts, Clock::time_point start, std::size_t taken) {
        return DueAt(start + timeouts.ReadGrace, taken, timeouts.LeastReadBytesPerSecond);
    }
    /// When `bytes` are due from `start` at `bytesPerSecond`: when a body that comes is overdue, and an answer read.
    static Clock::time_point DueAt(Clock::time_point start, std::size_t bytes, std::size_t bytesPerSecond) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                           static_cast<double>(bytes) / static_cast<double>(std::max<std::size_t>(1, bytesPerSecond))));
    }
    void ExpireAt(Clock::time_point time) { _at.store(time.time_since_epoch().count(), std::memory_order_relaxed); }
    void ExpireAfter(Clock::duration time) {
        _at.store((Clock::now() + time).time_since_epoch().count(), std::memory_order_relaxed);
    }
    void ExpireNever() { _at.store(std::numeric_limits<Clock::rep>::max(), std::memory_order_relaxed); }

    /// A body's head has come, and so much of the body with it.
    void BodyBegins(std::size_t received, const HttpTimeouts& timeouts) {
        _bodyBegan.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        BodyCame(received, timeouts);
    }
    /// So much of the body has come: it is overdue later, and its time, Transfer after its head, runs out no sooner
    /// than then. A body that keeps to the least rate is never cut off, however long it is.
    void BodyCame(std::size_t received, const HttpTimeouts& timeouts) {
        const Clock::time_point began(Clock::duration(_bodyBegan.load(std::memory_order_relaxed)));
        const Clock::time_point overdue = DueAt(began, received, timeouts.MinBodyRate);
        _bodyCame.store(received, std::memory_order_relaxed);
        _bodyOverdue.store(overdue.time_since_epoch().count(), std::memory_order_relaxed);
        _at.store(std::max(overdue, began + timeouts.Transfer).time_since_epoch().count(), std::memory_order_relaxed);
    }

private:
    Clock::duration BodyAge(Clock::time_point now) const {
        return now - Clock::time_point(Clock::duration(_bodyBegan.load(std::memory_order_relaxed)));
    }

    std::atomic<Clock::rep> _at = std::numeric_limits<Clock::rep>::max();
    std::atomic<Clock::rep> _bodyBegan = 0;
    std::atomic<std::size_t> _bodyCame = 0;
    std::atomic<Clock::rep> _bodyOverdue = std::numeric_limits<Clock::rep>::max();
};

} // namespace HttpServerParts

struct HttpServer::Impl {
    using ServerSocket = HttpServerParts::ServerSocket;
    using Deadline = HttpServerParts::Deadline;
    using Waiting = HttpServerParts::Waiting;
    using AddressRefusal = HttpServerParts::AddressRefusal;

    Impl(IBackendEndpoint& endpoint, ServerSettings settings, ServerRoutes::RemoteValuesSource remoteValues,
         HttpTimeouts timeouts, NodeProbes probes)
        : Endpoint(endpoint),
          Settings(std::move(settings)),
          Timeouts(timeouts),
          Routes(Endpoint, Settings, std::move(remoteValues), &Metrics, std::move(probes)),
          Threads(ServingThreads(Settings)),
          Io(Threads),
          BulkFrom(BulkBodyBytes(Settings)),
          BulkThreadCount(BulkThreads(Settings)),
          Bulk(BulkThreadCount) {}

    void Accept();
    /// A new connection meets its address's share, then the node's cap, as the top of http_admission.cpp lists them.
    void Launch(ServerSocket socket);
    /// Takes the connection's place from its address, making room from the address's own within its allowance; else
    /// says why the address would refuse it.
    AddressRefusal AdmitFromAddress(const std::string& address);
    /// Refuses a connection for its address, counted by the reason: past the allowance it is held for RefusalDelay
    /// first, and one whose head had yet to come, `unread`, is looked at then (LookAtHeld).
    void RefuseFromAddress(ServerSocket& socket, const std::string& address, AddressRefusal refusal, bool unread);
    /// A connection whose address holds its share: its first head is looked at, without taking it from the socket,
    /// and one that carries the token of an account that may keep one more connection is let in beyond the share;
    /// any other meets the share as AdmitFromAddress has it. http_looks.cpp.
    void LookAtFirstHead(ServerSocket socket, std::string address);
    /// A connection under a look that waits for its head, or for its token's account, and the steps of one: a peek at
    /// its socket, the head's token judged, and its place among the looks that wait for a head, given back as the look
    /// ends.
    struct Look;
    void LookAgain(const std::shared_ptr<Look>& look);
    /// A connection held for its address's allowance before its head came, its delay passed: let in as a look lets one
    /// in, or closed.
    void LookAtHeld(HeldRefusals::Due held);
    /// A head's token whose tag checks: its account keeps the connection, if it may, or else the connection meets its
    /// address's share.
    void Judge(const std::shared_ptr<Look>& look, std::string token);
    bool TakeLookPlace(const std::string& address);
    void GiveLookPlace(const std::string& address);
    /// Lists a look that waits for its head, for the sweep to end once it is due (EndDueLooks).
    void WatchLook(const std::shared_ptr<Look>& look);
    void EndDueLooks();
    /// Takes its place under the node's cap, making room by the rules of a full node; else refuses it and gives its
    /// address's place back, or its account's (`keptFor`, which it reads under AddressesMutex).
    bool AdmitToNode(const std::string& address, const std::optional<std::string>* keptFor = nullptr);
    /// Serves a connection that has its places.
    void Serve(ServerSocket socket, std::string address, std::optional<std::string> keptFor = std::nullopt);
    void Watch(std::weak_ptr<Deadline> connection);
    void Sweep();
    /// Takes a place for a connection from the address, unless it holds as many as it may (and one more, past them,
    /// when one of its own is going and has yet to give its place back).
    bool TakeAddress(const std::string& address, bool beyond = false);
    /// Takes a place for a connection kept for the account, beyond its address's share, unless the account keeps
    /// KeptConnectionsPerAccount already.
    bool TakeKeptPlace(const std::string& address, const std::string& account);
    /// Moves the slot's place from its address's share to those kept for the account, once: false when the account
    /// keeps as many as it may, or the slot holds its places no longer.
    bool KeepForAccount(HttpServerParts::ConnectionSlot& slot, const std::string& account);
    /// Gives the place back, and with the address's last its list of those that wait.
    void GiveAddress(const std::string& address, const std::optional<std::string>* keptFor = nullptr);
    /// Gives the place back alone, the share's or, where `keptFor` names an account, that account's: true when it was
    /// the address's last, whose list of those that wait may go once it is empty (ForgetWaiting). `keptFor` is read
    /// under AddressesMutex.
    bool GiveAddressPlace(const std::string& address, const std::optional<std::string>* keptFor = nullptr);
    void ForgetWaiting(const std::string& address);
    /// Takes a place for a WebSocket from the address, unless it holds as many as it may (WebSocketCap of its share).
    bool TakeAddressWebSocket(const std::string& address);
    void GiveAddressWebSocket(const std::string& address);
    /// Places the connection last among those that wait as it does; from the place it had, if any.
    void MarkIdle(const std::shared_ptr<Deadline>& connection, Waiting waits = Waiting::Request);
    void MarkBusy(Deadline& connection);
    /// A connection's end: its places, then its place among those that may make room.
    void End(Deadline& connection, HttpServerParts::ConnectionSlot& slot);
    /// Under IdleMutex, the connection chosen to make room leaves the lists and gives its places back, and its body's
    /// room, so that the next client does not wait for its close to find them free: true when it held its address's
    /// last. Then Evict.
    bool TakeForRoom(Deadline& connection);
    void Evict(const std::shared_ptr<Deadline>& connection, bool last);
    /// Closes a connection to make room for a new one, by the rules of a full node (WhoMakesRoom, http_admission.cpp).
    /// False when none may go and none is going: a player's only WebSocket never goes.
    bool EvictIdle();
    /// Closes a WebSocket to make room for another, by the same rules as EvictIdle but those for a WebSocket alone:
    /// a connection that waits for a request going would leave the WebSockets as many.
    bool EvictWebSocket();
    /// Closes the address's connection that has waited for a request, or read a body that came too slowly, the
    /// longest, to make room for its next. False when none waits (none that is not going already, whose end gives its
    /// place back).
    bool EvictIdleOf(const std::string& address);

    /// The room of the bodies under way in the node's budget for them, whose one owner these are. A body's first small
    /// piece is taken whatever the bounds, as every connection may hold its head; from there it holds what has come
    /// of it and a little more, and grows as it comes. Where a bound is held, the room is taken from the body under
    /// the same bound that has done least for its time (Deadline::BodyRate), if that is less than the one that grows
    /// has done; where the node's budget is held, first from the addresses whose bodies hold more than their share
    /// (AddressBodyBytes), so that a few addresses cannot keep it from the rest. Where more bodies than
    /// BodyDraws::Weighed are under the bound, the least of that many drawn at random among them, so that the choice
    /// costs the same however many are under way. On the connection's strand but GiveBodyRoom, which whoever closes
    /// it to make room calls too.
    void TakeBodyRoom(Deadline& body, const std::optional<std::string>& account, std::size_t bytes);
    /// The refusal when none could make room: the body keeps what it held.
    ByteBudget::NoRoom GrowBodyRoom(Deadline& body, std::size_t bytes);
    void GiveBodyRoom(Deadline& body);
    /// Under IdleMutex: the body that is to give its room to `body`, which finds the bound held; none when no body
    /// under it has done less. Of more than BodyDraws::Weighed under the bound, that many drawn at random are weighed:
    /// the least of them. Notes one that is going, as LongestWaiting does.
    std::shared_ptr<Deadline> BodyToMakeRoom(const Deadline& body, ByteBudget::NoRoom bound, bool& going);
    /// What one address's bodies may hold of the node's budget before they are the first to make room: its part,
    /// AddressShareOfBodies.
    std::size_t AddressBodyBytes() const { return Bodies.AddressBytes(); }

    IBackendEndpoint& Endpoint;
    const ServerSettings Settings;
    /// Before the routes, which count into it.
    ServerMetrics Metrics;
    const HttpTimeouts Timeouts;
    const ServerRoutes Routes;
    const int Threads;
    /// MaxConnections, kept below the file limit at the start, and the WebSockets among them (WebSocketCap).
    int Cap = 0;
    int WebSocketsCap = 0;
    /// What each address holds: its connections, and the WebSockets among them. AddressesMutex may be taken under
    /// IdleMutex, as a connection chosen to make room gives its places back, but never the other way.
    struct AddressHolds {
        /// Those in its share, MaxConnectionsPerAddress.
        int Connections = 0;
        int WebSockets = 0;
        /// Those kept for their accounts, beyond its share; the entry stays while it has any.
        int Kept = 0;
    };
    std::mutex AddressesMutex;
    std::unordered_map<std::string, AddressHolds> ByAddress;
    /// The connections that each account keeps, KeptConnectionsPerAccount at most; under AddressesMutex.
    std::unordered_map<std::string, int> KeptByAccount;
    /// The new connections whose first head is awaited before their address refuses them (LookAtFirstHead): each
    /// address's and all of them, at most MaxConnectionsPerAddress and LooksCap. Under LooksMutex.
    std::mutex LooksMutex;
    std::unordered_map<std::string, std::size_t> LooksByAddress;
    std::size_t Looks = 0;
    std::size_t LooksCap = 0;
    std::vector<std::weak_ptr<Look>> WaitingLooks;
    /// How often an address that holds its share may have its own connections closed for its next.
    AddressAllowance ClosesForAddress{static_cast<double>(Settings.AddressClosesPerSecond),
                                      AddressClosesBurst(Settings)};
    /// The connections refused so, held for RefusalDelay before they are closed; made as the node starts.
    std::optional<HeldRefusals> Refused;
    /// MaxConnectionsPerAddress's WebSockets (WebSocketCap of it), which leave an address room for its calls.
    const int WebSocketsPerAddress = WebSocketCap(Settings.MaxConnectionsPerAddress);
    /// The connections that wait for a request, and the WebSockets that wait for their first listener, the longest
    /// waiting first; the WebSockets that hold listeners, the one whose client has been quiet the longest first. Under
    /// IdleMutex, which a connection's end takes too: no connection may end while it is held.
    std::mutex IdleMutex;
    std::list<HttpServerParts::IdleEntry> Idle;
    /// The new connections that wait for their first request, the longest waiting first.
    std::list<HttpServerParts::IdleEntry> Arriving;
    /// The connections that read a body, in no order that counts: each is judged by its own rate
    /// (Deadline::BodyOverdueSince, Deadline::BodyRate).
    std::list<HttpServerParts::IdleEntry> Reading;
    /// The same, by address and account, from which the body that gives way to another is drawn.
    HttpServerParts::BodyDraws Draws;
    std::list<HttpServerParts::IdleEntry> Unlistened;
    std::list<HttpServerParts::IdleEntry> Listening;
    /// Each address's that wait for a request, the longest waiting first; under IdleMutex.
    std::unordered_map<std::string, std::list<HttpServerParts::IdleEntry>> IdleByAddress;
    std::uint64_t PlacesTaken = 0;

    std::list<HttpServerParts::IdleEntry>& Waiters(Waiting waits);
    /// Under IdleMutex: takes the connection off its places.
    void Unplace(Deadline& connection);
    /// EvictIdle, or EvictWebSocket when not for a connection.
    bool MakeRoom(bool forAConnection);
    /// Under IdleMutex: of the bodies being read that `of` takes, the one that `rank` puts first, the least: the one
    /// that has been overdue the longest (Deadline::BodyOverdueSince), or that has done least for its time
    /// (Deadline::BodyRate). Notes one that is going, as LongestWaiting does.
    const HttpServerParts::IdleEntry* LeastBody(const std::function<bool(const Deadline&)>& of,
                                                const std::function<double(const Deadline&)>& rank, bool& going) const;
    /// Under IdleMutex: of the connections that wait for a request and those whose bodies have come too slowly, the
    /// one that has done so the longest, and since when; of the address's alone when it names one. Notes one that is
    /// going, as FirstLive does. The caller holds what it gives past the lock, as its last owner would end it.
    std::pair<std::shared_ptr<Deadline>, Deadline::Clock::time_point>
    LongestWaiting(const std::list<HttpServerParts::IdleEntry>& requests, const std::string* address, bool& going);
    /// What each account holds of the WebSockets' listeners.
    ListenerHolds Holds{Settings.MaxWebSocketsPerAccount, Settings.MaxListenersPerAccount};
    /// What the bodies of the requests under way hold, the node's and each account's.
    ByteBudget Bodies{
        static_cast<std::size_t>(Settings.MaxBodyMegabytes) << 20, AccountBodyBytes(Settings), Metrics.BodyBytes,
        (static_cast<std::size_t>(Settings.MaxBodyMegabytes) << 20) / HttpServerParts::AddressShareOfBodies};
    /// What the answers being written hold, the node's and each account's.
    ByteBudget Answers{static_cast<std::size_t>(Settings.MaxAnswerMegabytes) << 20, AccountAnswerBytes(Settings),
                       Metrics.AnswerBytes};
    net_streams::net::io_context Io;
    std::optional<net_streams::ssl::context> Tls;
    net_streams::tcp::acceptor Acceptor{Io};
    std::mutex WatchedMutex;
    std::vector<std::weak_ptr<Deadline>> Watched;
    net_streams::net::steady_timer Sweeper{Io};
    net_streams::net::steady_timer AcceptResting{Io};
    std::vector<std::thread> Workers;
    /// Where requests with bodies of BulkFrom bytes and more are served, on threads of their own, so that they never
    /// hold the threads that serve the other calls. Kept running between requests.
    const std::size_t BulkFrom;
    const int BulkThreadCount;
    net_streams::net::io_context Bulk;
    std::optional<net_streams::net::executor_work_guard<net_streams::net::io_context::executor_type>> BulkWork;
    std::vector<std::thread> BulkWorkers;
};

namespace HttpServerParts {

/// Counts a connection against the limits, the node's and its address's, and once it is a WebSocket the node's
/// WebSockets', until it ends or is chosen to make room for another, whichever comes first: the one on its strand,
/// the other from any thread. The address's place was taken before.
class ConnectionSlot {
public:
    /// Its place was taken from the address's share, or where `keptFor` names an account, from those it keeps.
    ConnectionSlot(HttpServer::Impl& server, std::string address, std::optional<std::string> keptFor = std::nullopt)
        : _server(&server), _address(std::move(address)), _keptFor(std::move(keptFor)) {
        ++server.Metrics.Connections;
    }
    ConnectionSlot(ConnectionSlot&& other) noexcept
        : _server(other._server.exchange(nullptr)),
          _address(std::move(other._address)),
          _keptFor(std::move(other._keptFor)),
          _webSocket(other._webSocket) {}
    ConnectionSlot(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(const ConnectionSlot&) = delete;
    ConnectionSlot& operator=(ConnectionSlot&&) = delete;
    ~ConnectionSlot() {
        if (HttpServer::Impl* server = _server.load(); Release())
            server->ForgetWaiting(_address);
    }

    /// Gives the connection's places back, once: true when it held its address's last.
    bool Release() {
        HttpServer::Impl* const held = _server.exchange(nullptr);
        if (!held)
            return false;
        HttpServer::Impl& server = *held;
        --server.Metrics.Connections;
        if (_webSocket) {
            --server.Metrics.WebSockets;
            server.GiveAddressWebSocket(_address);
        }
        return server.GiveAddressPlace(_address, &_keptFor);
    }

    /// Keeps the connection for the account whose token it carried, beyond its address's share: false when the
    /// account keeps as many as it may, or the connection is going.
    bool KeepFor(const std::string& account) {
        HttpServer::Impl* const server = _server.load();
        return server && server->KeepForAccount(*this, account);
    }
    /// The account it is kept for, if any; under the server's AddressesMutex.
    std::optional<std::string>& KeptFor() { return _keptFor; }

    /// Why a connection could not become a WebSocket: the node held as many as it may and none could make room, or its
    /// address held its share.
    enum class NoRoom { None, Node, Address };

    /// Takes a place among the node's WebSockets and its address's, making room when the node holds as many as it may.
    NoRoom BecomeWebSocket();

    /// The client's address, as the node saw it.
    const std::string& Address() const { return _address; }
    /// Whether it still holds its places.
    bool Held() const { return _server.load() != nullptr; }

private:
    std::atomic<HttpServer::Impl*> _server;
    std::string _address;
    std::optional<std::string> _keptFor;
    bool _webSocket = false;
};

/// Serves a connection that the limits let in: its requests one after another, over TLS when the server has it. Its
/// place is its address's, or the account's that `keptFor` names.
void ServeConnection(HttpServer::Impl& server, ServerSocket socket, std::string address,
                     std::optional<std::string> keptFor = std::nullopt);

/// Serves the listeners of a connection that asked to become a WebSocket, from its upgrade request on.
template <typename Stream>
void ServeListeners(HttpServer::Impl& server, Stream stream, ConnectionSlot slot, Request upgrade);

} // namespace HttpServerParts
} // namespace brackwold
