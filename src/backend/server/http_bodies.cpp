// The room that the bodies under way take in the node's budget for them: each holds what has come of it and grows as
// more comes, and where a bound is held, the body that has done least for its time gives its room to one that has
// done more. Taken, grown and given back here alone.

#include "backend/server/http_server_parts.h"

#include <functional>

namespace brackwold {

using namespace HttpServerParts;

const IdleEntry* HttpServer::Impl::LeastBody(const std::function<bool(const Deadline&)>& of,
                                             const std::function<double(const Deadline&)>& rank, bool& going) const {
    const IdleEntry* least = nullptr;
    double leastRank = 0;
    for (const IdleEntry& reading : Reading) {
        if (!of(*reading.Connection))
            continue;
        if (reading.Live.expired()) {
            going = true;
            continue;
        }
        if (const double ranked = rank(*reading.Connection); !least || ranked < leastRank) {
            leastRank = ranked;
            least = &reading;
        }
    }
    return least;
}

void HttpServer::Impl::TakeBodyRoom(Deadline& body, const std::optional<std::string>& account, std::size_t bytes) {
    Bodies.Take(account, *body.ClientAddress, bytes, body.BodyRoom, true);
}

ByteBudget::NoRoom HttpServer::Impl::GrowBodyRoom(Deadline& body, std::size_t bytes) {
    ByteBudget::NoRoom refusal = Bodies.Grow(body.BodyRoom, bytes);
    while (refusal != ByteBudget::NoRoom::None) {
        // Declared before the lock, as the last owner of a connection ends it, which takes the lock.
        std::shared_ptr<Deadline> evicted;
        bool last = false;
        {
            const std::scoped_lock lock(IdleMutex);
            bool going = false;
            evicted = BodyToMakeRoom(body, refusal, going);
            if (!evicted)
                return refusal;
            last = TakeForRoom(*evicted);
        }
        Evict(evicted, last);
        refusal = Bodies.Grow(body.BodyRoom, bytes);
    }
    return refusal;
}

void HttpServer::Impl::GiveBodyRoom(Deadline& body) {
    body.BodyRoom.Give();
}

std::shared_ptr<Deadline> HttpServer::Impl::BodyToMakeRoom(const Deadline& body, ByteBudget::NoRoom bound,
                                                           bool& going) {
    const ByteBudget::Hold& room = body.BodyRoom;
    const std::size_t share = AddressBodyBytes();
    const auto overShare = [&](const std::optional<std::string>& address) {
        return address && Bodies.OfAddress(*address) > share;
    };
    // An account's share is taken from its own bodies; the node's budget, for an address that holds more than its
    // share, from that address's own.
    const bool ownAddressOnly = bound == ByteBudget::NoRoom::Node && overShare(room.Address());
    const auto under = [&](const Deadline& other) {
        if (&other == &body)
            return false;
        if (bound == ByteBudget::NoRoom::Account)
            return other.BodyRoom.Account() == room.Account();
        return !ownAddressOnly || other.BodyRoom.Address() == room.Address();
    };
    const Deadline::Clock::time_point now = Deadline::Clock::now();
    const auto judged = [&](const Deadline& other) { return under(other) && other.BodyJudged(now); };
    const auto rate = [now](const Deadline& other) { return other.BodyRate(now); };
    if (bound == ByteBudget::NoRoom::Node && !ownAddressOnly)
        if (const IdleEntry* beyond =
                LeastBody([&](const Deadline& other) { return judged(other) && overShare(other.BodyRoom.Address()); },
                          rate, going))
            return beyond->Live.lock();
    const IdleEntry* least = LeastBody(judged, rate, going);
    if (!least || least->Connection->BodyRate(now) >= body.BodyRate(now))
        return nullptr;
    return least->Live.lock();
}

} // namespace brackwold
