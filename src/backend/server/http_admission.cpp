// Who may connect: the accept loop, the node's cap and each address's, the connections that wait for a request or
// whose bodies come too slowly (the first to go when the node is full, then the WebSockets that an account holds
// beyond its first), the WebSockets' own cap below the node's, and the sweep that ends those whose time is up.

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
    // An address that holds its share makes room from its own connections that wait, as the node does from all, but
    // only at a pace (AddressPace): one that has them closed faster, connecting again and again, has its next held
    // unread for a moment and closed (HeldRefusals). Where none may, each looks again: one that ended meanwhile has
    // left the lists, and given its place back before.
    if (!TakeAddress(address)) {
        const bool paced = ClosesForAddress.Spent(address);
        const bool madeRoom = !paced && EvictIdleOf(address);
        if (madeRoom)
            ClosesForAddress.Spend(address);
        if (!TakeAddress(address, madeRoom)) {
            ++(paced ? Metrics.RefusedForPace : Metrics.RefusedForAddress);
            if (paced)
                Refused->Hold(socket.release(error), address);
            return;
        }
    }
    if (Metrics.Connections.load() >= Cap && !EvictIdle() && Metrics.Connections.load() >= Cap) {
        ++Metrics.RefusedFull;
        GiveAddress(address);
        return;
    }
    // A socket that keeps its delay still works.
    (void)socket.set_option(tcp::no_delay(true), error);
    HttpServerParts::ServeConnection(*this, std::move(socket), std::move(address));
}

bool HttpServer::Impl::TakeAddress(const std::string& address, bool beyond) {
    const std::scoped_lock lock(AddressesMutex);
    AddressHolds& holds = ByAddress[address];
    if (holds.Connections >= Settings.MaxConnectionsPerAddress && !beyond) {
        if (holds.Connections == 0)
            ByAddress.erase(address);
        return false;
    }
    ++holds.Connections;
    return true;
}

void HttpServer::Impl::GiveAddress(const std::string& address) {
    if (GiveAddressPlace(address))
        ForgetWaiting(address);
}

bool HttpServer::Impl::GiveAddressPlace(const std::string& address) {
    const std::scoped_lock lock(AddressesMutex);
    const auto found = ByAddress.find(address);
    if (found == ByAddress.end() || --found->second.Connections > 0)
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
    if ((waits == Waiting::Request || waits == Waiting::FirstRequest) && connection->ClientAddress) {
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
    // One that keeps its pace is a request under way, and never chosen here.
    const Deadline::Clock::time_point now = Deadline::Clock::now();
    const IdleEntry* slowest = LeastBody(
        [address, now](const Deadline& body) {
            return (!address || *body.ClientAddress == *address) && body.BodyBehind() <= now;
        },
        [](const Deadline& body) { return static_cast<double>(body.BodyBehind().time_since_epoch().count()); }, going);
    if (slowest && slowest->Connection->BodyBehind() < since) {
        since = slowest->Connection->BodyBehind();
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

bool HttpServer::Impl::MakeRoom(bool forAConnection) {
    // Declared before the lock, as the last owner of a connection ends it, which takes the lock.
    std::shared_ptr<Deadline> request;
    std::shared_ptr<Deadline> arriving;
    std::shared_ptr<Deadline> listener;
    std::shared_ptr<Deadline> evicted;
    bool last = false;
    {
        const std::scoped_lock lock(IdleMutex);
        bool going = false;
        Deadline::Clock::time_point requestSince;
        if (forAConnection) {
            std::tie(request, requestSince) = LongestWaiting(Idle, nullptr, going);
            // A new connection has a moment for its first head, which a busy node may read only a while after it
            // came: until then it goes last, or a client that connects again as soon as it is closed would take its
            // place before it could be served. From then it waits as any connection that waits for a request does.
            arriving = FirstLive(Arriving, going);
            if (arriving && Deadline::Clock::now() - arriving->WaitsSince >= Timeouts.FirstRequest &&
                arriving->WaitsSince < requestSince)
                std::tie(request, requestSince) = std::pair(arriving, arriving->WaitsSince);
        }
        listener = FirstLive(Unlistened, going);
        // A WebSocket just taken has a moment for its first listener, or a burst of new clients would take each
        // other's places, each closed in turn before it could say what it follows; those after it are newer still.
        const bool listenerMayGo = listener && Deadline::Clock::now() - listener->WaitsSince >= Timeouts.FirstListener;
        if (request && (!listenerMayGo || requestSince < listener->WaitsSince))
            evicted = request;
        else if (listenerMayGo)
            evicted = listener;
        // One that waited and is going makes the room as it ends, which waits only for this lock: no player's
        // WebSocket goes for it, and the new client is not refused for a place that is being given back.
        if (!evicted && going)
            return true;
        if (!evicted) {
            // A WebSocket with listeners beyond the share of each account on it. Each that holds listeners is a
            // Deadline, whose fields the lock guards, and is known to the holds until its end has given them back.
            const ListenerHolds::Holder beyond = Holds.Beyond(
                [](ListenerHolds::Holder socket) { return static_cast<const Deadline*>(socket)->QuietSince; });
            const auto* connection = static_cast<const Deadline*>(beyond);
            if (connection && connection->IdlePlace) {
                evicted = (*connection->IdlePlace)->Live.lock();
                if (evicted)
                    Holds.Release(beyond);
            }
        }
        if (!evicted && forAConnection) {
            // What holds the tenth kept for calls is bodies that come, each at its own pace: the one that has done
            // least for its time goes, so that operators and players are answered whatever pace those keep.
            const Deadline::Clock::time_point now = Deadline::Clock::now();
            if (const IdleEntry* least = LeastBody([](const Deadline&) { return true; },
                                                   [now](const Deadline& body) { return body.BodyPace(now); }, going))
                evicted = least->Live.lock();
            if (!evicted && going)
                return true;
        }
        // Else a new one goes, as one of a full node of silent connections must for the next client.
        if (!evicted)
            evicted = arriving;
        if (!evicted)
            return false;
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
    Refused->CloseDue();
    Sweeper.expires_after(SweepPeriod);
    Sweeper.async_wait([this](beast::error_code error) {
        if (!error)
            Sweep();
    });
}

} // namespace brackwold
