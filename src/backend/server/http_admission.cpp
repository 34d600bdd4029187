// Who may connect, and in what order the node's limits meet a client: read top to bottom, this is that order, each
// step named by the function that holds it and the setting or constant that bounds it.
//
// A new connection (Launch, below):
//  1. Its address's share: TakeAddress, MaxConnectionsPerAddress (256); IPv6 clients count by their /64
//     (AddressGroup). Those kept for their accounts (below) are not in it.
//  2. At its share, its first request's head is looked at, peeked unread (LookAtFirstHead, http_looks.cpp: LookBytes,
//     4 KB): a token that the service issued (IBackendEndpoint::Issued, TokenSeal) of an account that keeps fewer than
//     KeptConnectionsPerAccount (8) lets it in beyond the share, kept for that account (TakeKeptPlace). Over TLS no
//     look is taken.
//  3. Else the address closes its own connection that has waited the longest for its next (EvictIdleOf), never one
//     kept for its account, within its allowance (ClosesForAddress, an AddressAllowance: AddressClosesPerSecond, 256,
//     and AddressClosesBurst). Past that allowance the new one is held unread for RefusalDelay (1 s) and then closed
//     (HeldRefusals, at most the address's share and HeldRefusalsCap in all), counted as reason "address_pace"; with
//     none of its own waiting, it is closed at once, reason "address". One refused before its head came waits for it
//     as long, among at most the address's share and LooksCap such (TakeLookPlace), and is let in as in 2 or closed.
//  3. The node's cap: Cap (ConnectionCap: MaxConnections, kept below the file limit). At it, the node makes room by
//     the rules of a full node (EvictIdle, WhoMakesRoom, below), or the connection is closed at once, reason "full".
//  From then on the sweep (Sweep, every SweepPeriod) ends one that waits too long: HttpTimeouts::Idle for a request,
//  Transfer for one begun.
//
// A request's head (HttpSession::OnHeader, http_session.cpp):
//  1. Its size: HeaderLimit (16 KB), 413.
//  2. An upgrade (ConnectionSlot::BecomeWebSocket, below): its address's WebSockets, WebSocketsPerAddress (WebSocketCap
//     of MaxConnectionsPerAddress), 429; the node's, WebSocketsCap, making room by EvictWebSocket, else 503.
//  3. A POST whose token the service issued but that has not named an account on this node lately
//     (IBackendEndpoint::KnownLive), from an address past its allowance of tokens that name nobody: it goes on
//     RefusalDelay later, its body unread meanwhile (ServerRoutes::DefersLookup, LookUpAfterDelay).
//  4. What its body declares: ServerRoutes::BodyLimit (Limits.MaxCallBytes, Limits.MaxSaveBytes,
//     ServerRoutes::SignInBodyBytes), 413.
//  5. With a body, a call that acts for an account (ServerRoutes::CheckHead): first, for a token that the service did
//     not issue, its address's allowance of tokens that name nobody
//     (RefusedForTokens: AddressUnknownTokensPerSecond, 16, and AddressUnknownTokensBurst), 401 unread and sent
//     RefusalDelay late; then its token's account, 401.
//  6. The body's first piece of room, whatever the bounds: TakeBodyRoom, FirstBodyPiece (4 KB); then
//     "100 Continue" when the client waits for it.
//
// A body as it comes (HttpSession::ReadBodyOn and ReadChunks, http_bodies.cpp):
//  1. Its room grows with what has come (GrowBodyRoom), within the node's budget (Bodies: MaxBodyMegabytes, 256) and
//     its account's share (AccountBodyBytes: three of the largest body, Limits.MaxSaveBytes).
//  2. Where a bound is held, another body gives way (BodyToMakeRoom), each judged only once it is BodyMoment (250 ms)
//     old: the one of least Deadline::BodyRate of those weighed, all of them where they are at most BodyDraws::Weighed
//     (64), else that many drawn at random (BodyDraws::Weigh). For the node's budget, unless the body's own address
//     holds more than its part of it (AddressBodyBytes: an eighth, AddressShareOfBodies), first the slowest
//     weighed of the addresses that do, whatever its rate; then the slowest weighed under the bound, if it has done
//     less than the growing body: its account's own for the account's share, its own address's alone when that
//     address is past its part. None: NoRoomForBody, 503 for the node or 429 for the account, Retry-After
//     BodyRetryAfterSeconds (2).
//  3. One that has come more slowly than HttpTimeouts::MinBodyRate (1 KB/s) since its head is overdue
//     (Deadline::BodyOverdueSince): it makes room as a connection that waits for a request does (LongestWaiting), and
//     once also past HttpTimeouts::Transfer (30 s) the sweep ends it.
//
// Its answer (HttpSession::OnRequest and Reply, http_session.cpp): refused unread while its account's answers hold
// their share (AccountRefused), 429; served (ServerRoutes::Handle, which asks the tokens' allowance again), and once
// served with a token that the service issued and that names an account, the connection is kept for that account,
// leaving its address's share, as in 2 above (HttpSession::KeepIfSignedIn, ConnectionSlot::KeepFor); one of
// BudgetedAnswerBytes (16 KB) or more holds its room (TakeAnswerRoom: MaxAnswerMegabytes, AccountAnswerBytes), else
// 503 or 429; and it is read no slower than HttpTimeouts::LeastReadBytesPerSecond after ReadGrace, or ends.

#include "backend/server/http_server_parts.h"

namespace brackwold {

using namespace HttpServerParts;

namespace {

/// How often the sweep looks for connections whose time is up; a timeout may end this much late.
constexpr auto SweepPeriod = std::chrono::seconds(1);

/// How long the accept loop rests when the process has no file left for a connection: the connections waiting to be
/// accepted would otherwise wake it at once, again and again, for nothing.
constexpr auto AcceptRest = std::chrono::milliseconds(50);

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
    std::string address = AddressGroup(remote.address().to_string());
    if (!TakeAddress(address))
        return LookAtFirstHead(std::move(socket), std::move(address));
    if (AdmitToNode(address))
        Serve(std::move(socket), std::move(address));
}

void HttpServer::Impl::Serve(ServerSocket socket, std::string address, std::optional<std::string> keptFor) {
    // A socket that keeps its delay still works.
    beast::error_code ignored;
    (void)socket.set_option(tcp::no_delay(true), ignored);
    HttpServerParts::ServeConnection(*this, std::move(socket), std::move(address), std::move(keptFor));
}

AddressRefusal HttpServer::Impl::AdmitFromAddress(const std::string& address) {
    if (TakeAddress(address))
        return AddressRefusal::None;
    // An address that holds its share makes room from its own connections that wait, as the node does from all, but
    // only within its allowance (AddressAllowance): one that has them closed faster, connecting again and again, has
    // its next held unread for a delay and closed (HeldRefusals). Where none may, each looks again: one that ended
    // meanwhile has left the lists, and given its place back before. Those kept for their accounts are not its own.
    const bool spent = ClosesForAddress.Spent(address);
    const bool madeRoom = !spent && EvictIdleOf(address);
    if (madeRoom)
        ClosesForAddress.Spend(address);
    if (TakeAddress(address, madeRoom))
        return AddressRefusal::None;
    return spent ? AddressRefusal::Pace : AddressRefusal::Share;
}

void HttpServer::Impl::RefuseFromAddress(ServerSocket& socket, const std::string& address, AddressRefusal refusal,
                                         bool unread) {
    const bool pace = refusal == AddressRefusal::Pace;
    ++(pace ? Metrics.RefusedForAllowance : Metrics.RefusedForAddress);
    if (pace) {
        beast::error_code ignored;
        Refused->Hold(socket.release(ignored), address, unread);
    }
}

bool HttpServer::Impl::AdmitToNode(const std::string& address, const std::optional<std::string>* keptFor) {
    if (Metrics.Connections.load() < Cap || EvictIdle() || Metrics.Connections.load() < Cap)
        return true;
    ++Metrics.RefusedFull;
    GiveAddress(address, keptFor);
    return false;
}

namespace {

bool Unused(const HttpServer::Impl::AddressHolds& holds) {
    return holds.Connections == 0 && holds.Kept == 0;
}

} // namespace

bool HttpServer::Impl::TakeAddress(const std::string& address, bool beyond) {
    const std::scoped_lock lock(AddressesMutex);
    AddressHolds& holds = ByAddress[address];
    if (holds.Connections >= Settings.MaxConnectionsPerAddress && !beyond) {
        if (Unused(holds))
            ByAddress.erase(address);
        return false;
    }
    ++holds.Connections;
    return true;
}

bool HttpServer::Impl::TakeKeptPlace(const std::string& address, const std::string& account) {
    const std::scoped_lock lock(AddressesMutex);
    int& kept = KeptByAccount[account];
    if (kept >= KeptConnectionsPerAccount)
        return false;
    ++kept;
    ++ByAddress[address].Kept;
    return true;
}

bool HttpServer::Impl::KeepForAccount(ConnectionSlot& slot, const std::string& account) {
    const std::scoped_lock lock(AddressesMutex);
    // One whose places were given back meanwhile, chosen to make room, holds none to move.
    if (!slot.Held() || slot.KeptFor())
        return false;
    int& kept = KeptByAccount[account];
    if (kept >= KeptConnectionsPerAccount)
        return false;
    ++kept;
    AddressHolds& holds = ByAddress[slot.Address()];
    --holds.Connections;
    ++holds.Kept;
    slot.KeptFor() = account;
    return true;
}

void HttpServer::Impl::GiveAddress(const std::string& address, const std::optional<std::string>* keptFor) {
    if (GiveAddressPlace(address, keptFor))
        ForgetWaiting(address);
}

bool HttpServer::Impl::GiveAddressPlace(const std::string& address, const std::optional<std::string>* keptFor) {
    const std::scoped_lock lock(AddressesMutex);
    const auto found = ByAddress.find(address);
    if (found == ByAddress.end())
        return false;
    if (keptFor && *keptFor) {
        --found->second.Kept;
        const auto account = KeptByAccount.find(**keptFor);
        if (account != KeptByAccount.end() && --account->second == 0)
            KeptByAccount.erase(account);
    } else {
        --found->second.Connections;
    }
    if (!Unused(found->second))
        return false;
    ByAddress.erase(found);
    return true;
}

void HttpServer::Impl::ForgetWaiting(const std::string& address) {
    // Its list of those that wait is kept while it has connections, rather than made again at each request.
    const std::scoped_lock lock(IdleMutex);
    const auto waiting = IdleByAddress.find(address);
    if (waiting != IdleByAddress.end() && waiting->second.empty())
        IdleByAddress.erase(waiting);
}

bool HttpServer::Impl::TakeAddressWebSocket(const std::string& address) {
    const std::scoped_lock lock(AddressesMutex);
    const auto found = ByAddress.find(address);
    if (found == ByAddress.end() || found->second.WebSockets >= WebSocketsPerAddress)
        return false;
    ++found->second.WebSockets;
    return true;
}

void HttpServer::Impl::GiveAddressWebSocket(const std::string& address) {
    const std::scoped_lock lock(AddressesMutex);
    const auto found = ByAddress.find(address);
    if (found != ByAddress.end())
        --found->second.WebSockets;
}

std::list<IdleEntry>& HttpServer::Impl::Waiters(Waiting waits) {
    switch (waits) {
    case Waiting::Request: return Idle;
    case Waiting::FirstRequest: return Arriving;
    case Waiting::Body: return Reading;
    case Waiting::Listener: return Unlistened;
    case Waiting::Change: return Listening;
    }
    return Idle;
}

void HttpServer::Impl::Unplace(Deadline& connection) {
    if (connection.IdlePlace)
        Waiters(connection.Waits).erase(*std::exchange(connection.IdlePlace, std::nullopt));
    Draws.Remove(connection.DrawPlaces);
    if (connection.AddressPlace)
        IdleByAddress.at(*connection.ClientAddress).erase(*std::exchange(connection.AddressPlace, std::nullopt));
}

void HttpServer::Impl::MarkIdle(const std::shared_ptr<Deadline>& connection, Waiting waits) {
    const std::scoped_lock lock(IdleMutex);
    Unplace(*connection);
    // One closed to make room, whose close has yet to reach it, holds no place to give again.
    if (connection->Slot && !connection->Slot->Held())
        return;
    if (waits == Waiting::Request && !connection->Asked.load(std::memory_order_relaxed))
        waits = Waiting::FirstRequest;
    std::list<IdleEntry>& list = Waiters(waits);
    connection->IdlePlace = list.insert(list.end(), {connection, connection.get()});
    if (waits == Waiting::Body)
        Draws.Add(connection, connection->DrawPlaces, connection->BodyRoom.Address(), connection->BodyRoom.Account());
    if ((waits == Waiting::Request || waits == Waiting::FirstRequest) && connection->ClientAddress &&
        !connection->Kept.load(std::memory_order_relaxed)) {
        std::list<IdleEntry>& ofAddress = IdleByAddress[*connection->ClientAddress];
        connection->AddressPlace = ofAddress.insert(ofAddress.end(), {connection, connection.get()});
    }
    connection->Waits = waits;
    connection->WaitsSince = Deadline::Clock::now();
    connection->QuietSince = ++PlacesTaken;
}

void HttpServer::Impl::MarkBusy(Deadline& connection) {
    const std::scoped_lock lock(IdleMutex);
    Unplace(connection);
}

void HttpServer::Impl::End(Deadline& connection, ConnectionSlot& slot) {
    // In this order, a client that connects again as soon as its last connection has closed finds that connection
    // among those that may make room, going, or holding no place: between the two, as the rest of the connection is
    // freed, it would be refused for a place that nobody uses.
    const bool last = slot.Release();
    MarkBusy(connection);
    if (last)
        ForgetWaiting(slot.Address());
}

bool HttpServer::Impl::TakeForRoom(Deadline& connection) {
    Unplace(connection);
    GiveBodyRoom(connection);
    return connection.Slot && connection.Slot->Release();
}

void HttpServer::Impl::Evict(const std::shared_ptr<Deadline>& connection, bool last) {
    ++Metrics.Evicted;
    connection->Evict();
    if (last)
        ForgetWaiting(*connection->ClientAddress);
}

namespace {

/// The first of the list that is not going: one that is, is passed over and left for its own end to take off, and
/// noted, as that end gives its place back at once.
std::shared_ptr<Deadline> FirstLive(const std::list<IdleEntry>& list, bool& going) {
    for (const IdleEntry& waiting : list) {
        if (std::shared_ptr<Deadline> connection = waiting.Live.lock())
            return connection;
        going = true;
    }
    return nullptr;
}

} // namespace

std::pair<std::shared_ptr<Deadline>, Deadline::Clock::time_point>
HttpServer::Impl::LongestWaiting(const std::list<IdleEntry>& requests, const std::string* address, bool& going) {
    // Chosen by their entries, whose connections' fields stay while they are listed, even once their last owners are
    // gone: their ends take them off under this lock. Only the one chosen is held, and by the caller, as one held here
    // and let go under the lock could be its last owner, whose end takes the lock.
    const IdleEntry* longest = nullptr;
    Deadline::Clock::time_point since = Deadline::Clock::time_point::max();
    for (const IdleEntry& waiting : requests) {
        if (!waiting.Live.expired()) {
            longest = &waiting;
            since = waiting.Connection->WaitsSince;
            break;
        }
        going = true;
    }
    // A body that has come more slowly than any real client's holds its place for nothing, as one that waits does.
    // One that keeps to the least rate is a request under way, and never chosen here.
    const Deadline::Clock::time_point now = Deadline::Clock::now();
    const IdleEntry* slowest = LeastBody(
        [address, now](const Deadline& body) {
            return (!address || (*body.ClientAddress == *address && !body.Kept.load(std::memory_order_relaxed))) &&
                   body.BodyOverdueSince() <= now;
        },
        [](const Deadline& body) { return static_cast<double>(body.BodyOverdueSince().time_since_epoch().count()); },
        going);
    if (slowest && slowest->Connection->BodyOverdueSince() < since) {
        since = slowest->Connection->BodyOverdueSince();
        longest = slowest;
    }
    std::shared_ptr<Deadline> connection = longest ? longest->Live.lock() : nullptr;
    if (longest && !connection)
        going = true;
    return {std::move(connection), since};
}

bool HttpServer::Impl::EvictIdle() {
    return MakeRoom(true);
}

bool HttpServer::Impl::EvictWebSocket() {
    return MakeRoom(false);
}

namespace {

/// What one search for room at a full node has found. Its connections are held past IdleMutex, as the last owner of a
/// connection ends it, which takes the lock: so one that was found and passed over is let go only after it.
struct RoomSearch {
    /// For a new connection, or else for a new WebSocket, which only a WebSocket's going makes room for.
    bool ForAConnection = true;
    Deadline::Clock::time_point Now;
    /// Whether one passed over is going already: its end gives its place back, which waits only for the lock.
    bool Going = false;
    std::shared_ptr<Deadline> Request;
    std::shared_ptr<Deadline> Arriving;
    std::shared_ptr<Deadline> Listener;
};

/// Whether the connection has waited its moment since it took its place.
bool HadItsMoment(const Deadline& connection, const RoomSearch& search, std::chrono::milliseconds moment) {
    return search.Now - connection.WaitsSince >= moment;
}

/// Rule 1: the connection that has waited for a request the longest, or whose body has been overdue the longest; a new
/// one counts among them once it has had HttpTimeouts::FirstRequest for its first head, which a busy node may read only
/// a while after it came: until then it goes last (rule 6), or a client that connects again as soon as it is closed
/// would take its place before it could be served. Gives the one's place in the search, and since when it has waited;
/// none for a WebSocket.
std::pair<const std::shared_ptr<Deadline>*, Deadline::Clock::time_point>
WaitedLongestForARequest(HttpServer::Impl& server, RoomSearch& search) {
    if (!search.ForAConnection)
        return {nullptr, {}};
    Deadline::Clock::time_point since;
    std::tie(search.Request, since) = server.LongestWaiting(server.Idle, nullptr, search.Going);
    search.Arriving = FirstLive(server.Arriving, search.Going);
    if (search.Arriving && HadItsMoment(*search.Arriving, search, server.Timeouts.FirstRequest) &&
        search.Arriving->WaitsSince < since)
        return {&search.Arriving, search.Arriving->WaitsSince};
    return {&search.Request, since};
}

/// Rules 1 and 2: of rule 1's and a WebSocket with no listener yet, once it has had HttpTimeouts::FirstListener to
/// send its first, the one that has waited the longest. A WebSocket just taken has that moment, or a burst of new
/// clients would take each other's places, each closed in turn before it could say what it follows; those after it
/// are newer still.
std::shared_ptr<Deadline> WaitedLongest(HttpServer::Impl& server, RoomSearch& search) {
    const auto [request, requestSince] = WaitedLongestForARequest(server, search);
    search.Listener = FirstLive(server.Unlistened, search.Going);
    const bool listenerMayGo = search.Listener && HadItsMoment(*search.Listener, search, server.Timeouts.FirstListener);
    if (request && *request && (!listenerMayGo || requestSince < search.Listener->WaitsSince))
        return *request;
    return listenerMayGo ? search.Listener : nullptr;
}

/// Rule 4: a WebSocket with listeners beyond the share of each account on it: of the account that holds the most,
/// the one whose client has been quiet the longest; its holds are given back as it is chosen. Each that holds
/// listeners is a Deadline, whose fields the lock guards, and is known to the holds until its end has given them back.
std::shared_ptr<Deadline> WebSocketBeyondItsAccount(HttpServer::Impl& server) {
    const ListenerHolds::Holder beyond = server.Holds.Beyond(
        [](ListenerHolds::Holder socket) { return static_cast<const Deadline*>(socket)->QuietSince; });
    const auto* connection = static_cast<const Deadline*>(beyond);
    if (!connection || !connection->IdlePlace)
        return nullptr;
    std::shared_ptr<Deadline> socket = (*connection->IdlePlace)->Live.lock();
    if (socket)
        server.Holds.Release(beyond);
    return socket;
}

/// Rule 5: the body under way that has done least for its time, at any rate. What holds the tenth of the connections
/// kept for calls is bodies that come, each at its own rate: so operators and players are answered whatever rate those
/// keep.
std::shared_ptr<Deadline> BodyThatDidLeast(HttpServer::Impl& server, RoomSearch& search) {
    const Deadline::Clock::time_point now = search.Now;
    const IdleEntry* least = server.LeastBody([](const Deadline&) { return true; },
                                              [now](const Deadline& body) { return body.BodyRate(now); }, search.Going);
    return least ? least->Live.lock() : nullptr;
}

/// Under IdleMutex: who makes room at a full node, in this order.
///  1. The connection that has waited for a request the longest: one kept alive between requests, one answered for
///     the last time, a new one (in its TLS handshake too) past its moment for its first head, or a body since it
///     became overdue.
///  2. Or, had it waited longer, a WebSocket with no listener past its moment for its first.
///  3. None of those, but one passed over that is going already: its end makes the room, so nothing else goes (no
///     player's WebSocket) and the new client is not refused for a place that is being given back.
///  4. A WebSocket with listeners beyond its account's share.
///  5. For a connection, the body that has done least for its time, at any rate (again 3 when none is but one going).
///  6. For a connection, the new one that has waited the longest for its first head, within its moment: one of a
///     full node of silent connections must go for the next client.
/// Else none: a player's only WebSocket never goes, and a WebSocket makes room only from WebSockets. Gives the one to
/// close, or none, with search.Going telling whether room comes all the same.
std::shared_ptr<Deadline> WhoMakesRoom(HttpServer::Impl& server, RoomSearch& search) {
    if (std::shared_ptr<Deadline> longest = WaitedLongest(server, search))
        return longest;
    if (search.Going)
        return nullptr;
    if (std::shared_ptr<Deadline> beyond = WebSocketBeyondItsAccount(server))
        return beyond;
    if (!search.ForAConnection)
        return nullptr;
    if (std::shared_ptr<Deadline> least = BodyThatDidLeast(server, search))
        return least;
    if (search.Going)
        return nullptr;
    return search.Arriving;
}

} // namespace

bool HttpServer::Impl::MakeRoom(bool forAConnection) {
    // Declared before the lock, as the last owner of a connection ends it, which takes the lock.
    RoomSearch search{.ForAConnection = forAConnection};
    std::shared_ptr<Deadline> evicted;
    bool last = false;
    {
        const std::scoped_lock lock(IdleMutex);
        search.Now = Deadline::Clock::now();
        evicted = WhoMakesRoom(*this, search);
        if (!evicted)
            return search.Going;
        last = TakeForRoom(*evicted);
    }
    Evict(evicted, last);
    return true;
}

bool HttpServer::Impl::EvictIdleOf(const std::string& address) {
    std::shared_ptr<Deadline> evicted;
    bool last = false;
    {
        const std::scoped_lock lock(IdleMutex);
        const auto found = IdleByAddress.find(address);
        bool going = false;
        static const std::list<IdleEntry> none;
        evicted = LongestWaiting(found != IdleByAddress.end() ? found->second : none, &address, going).first;
        if (!evicted)
            return going;
        last = TakeForRoom(*evicted);
    }
    Evict(evicted, last);
    return true;
}

ConnectionSlot::NoRoom ConnectionSlot::BecomeWebSocket() {
    HttpServer::Impl* const server = _server.load();
    if (!server)
        return NoRoom::Node;
    if (!server->TakeAddressWebSocket(_address))
        return NoRoom::Address;
    // Taken in one step below the cap, so that upgrades at once never take more than it between them.
    std::atomic<std::int64_t>& held = server->Metrics.WebSockets;
    const auto takeBelowCap = [&] {
        std::int64_t count = held.load();
        while (count < server->WebSocketsCap && !held.compare_exchange_weak(count, count + 1)) {
        }
        return count < server->WebSocketsCap;
    };
    if (!takeBelowCap()) {
        // The one closed to make room gave its place back as it was chosen; one that was going already still counts
        // until its end, which comes soon after, and meanwhile the node holds one more. Where none may, one that ended
        // meanwhile has given its place back.
        if (server->EvictWebSocket())
            ++held;
        else if (!takeBelowCap()) {
            server->GiveAddressWebSocket(_address);
            return NoRoom::Node;
        }
    }
    _webSocket = true;
    return NoRoom::None;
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
    for (HeldRefusals::Due& held : Refused->CloseDue())
        LookAtHeld(std::move(held));
    EndDueLooks();
    Sweeper.expires_after(SweepPeriod);
    Sweeper.async_wait([this](beast::error_code error) {
        if (!error)
            Sweep();
    });
}

} // namespace brackwold
