// The room that the bodies under way take in the node's budget for them: each holds what has come of it and grows as
// more comes, and where a bound is held, the body that has done least for its time gives its room to one that has
// done more: of a few drawn at random where many are under way (BodyDraws). Taken, grown and given back here alone.

#include "backend/server/http_server_parts.h"

#include <functional>
#include <span>
#include <vector>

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
    const Deadline::Clock::time_point now = Deadline::Clock::now();
    Draws.Judge(now, BodyMoment);
    // Of the lists' bodies, or those drawn of them, the one that has done least for its time, once it has had its
    // moment, and its rate. One that is going is passed over, and noted; only the one chosen is held, by the caller,
    // as one held and let go under the lock could be its last owner, whose end takes the lock.
    const auto least = [&](std::span<const BodyDraws::List* const> lists) {
        const BodyDraws::Entry* chosen = nullptr;
        double chosenRate = 0;
        Draws.Weigh(lists, [&](const BodyDraws::Entry& other) {
            if (other.Body == &body || !other.Body->BodyJudged(now))
                return;
            if (other.Live.expired()) {
                going = true;
                return;
            }
            if (const double rate = other.Body->BodyRate(now); !chosen || rate < chosenRate) {
                chosen = &other;
                chosenRate = rate;
            }
        });
        return std::pair(chosen, chosenRate);
    };
    // An account's share is taken from its own bodies; the node's budget, for an address that holds more than its
    // share, from that address's own, and for any other, first from the bodies of the addresses that hold more than
    // theirs, whatever their rate.
    std::vector<const BodyDraws::List*> lists;
    if (bound == ByteBudget::NoRoom::Account) {
        lists.push_back(Draws.OfAccount(*room.Account()));
    } else if (room.Address() && Bodies.OfAddress(*room.Address()) > AddressBodyBytes()) {
        lists.push_back(Draws.OfAddress(*room.Address()));
    } else {
        for (const std::string& address : Bodies.AddressesBeyond())
            lists.push_back(Draws.OfAddress(address));
        if (const BodyDraws::Entry* beyond = least(lists).first)
            return beyond->Live.lock();
        lists = {Draws.OfNode()};
    }
    const auto [chosen, rate] = least(lists);
    if (!chosen || rate >= body.BodyRate(now))
        return nullptr;
    return chosen->Live.lock();
}

} // namespace brackwold
