#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brackwold {

/// How long a client refused for its address's allowance waits for its refusal, or for its connection's close: so long
/// that a client that asks again as soon as it is refused costs the node next to nothing, and as long as an allowance
/// of a few a second takes to let one more in.
inline constexpr auto RefusalDelay = std::chrono::seconds(1);

/// What one client address may cost a node, within an allowance, for work that serves no account: its own connections
/// closed to let its next in once it holds its share, or lookups of tokens that name nobody. Each address has a bucket
/// that drains by `perSecond` a second and takes `burst` at once; an address whose bucket is full is refused that work
/// for a moment, until it has drained by one, rather than costing the node a core. A player costs a close or a lookup
/// now and then (a call whose connection was closed for a neighbour's, a token that lapsed before its device signs in
/// again), so even the players of a carrier's gateway stay far below it. Counted by each node on its own; safe from
/// many threads.
class AddressAllowance {
public:
    using Clock = std::chrono::steady_clock;

    /// `perSecond` above 0; `burst` at least 1.
    AddressAllowance(double perSecond, double burst);
    AddressAllowance(const AddressAllowance&) = delete;
    AddressAllowance& operator=(const AddressAllowance&) = delete;

    /// Whether the address has spent what it may for now: its next would go past its burst. Asked of every request
    /// that carries a token, so while no address is counted it reads neither the clock nor the map.
    bool Spent(std::string_view address) const { return Counting() && Spent(address, Clock::now()); }
    bool Spent(std::string_view address, Clock::time_point now) const;
    /// Counts one such cost of the address's.
    void Spend(std::string_view address, Clock::time_point now = Clock::now());
    /// When a spent address may ask again, in whole seconds, one at least: for a refusal's Retry-After.
    int SecondsUntilFree(std::string_view address, Clock::time_point now = Clock::now()) const;

    /// The addresses counted now; those that have drained whole are forgotten as others come.
    std::size_t Addresses() const;

private:
    struct Bucket {
        double Level = 0;
        Clock::time_point Since;
    };
    bool Counting() const { return _counted.load(std::memory_order_relaxed) > 0; }
    /// What the bucket holds at `now`, drained by `perSecond` a second since it was last filled.
    double LevelAt(const Bucket& bucket, Clock::time_point now) const;
    /// Under the lock: forgets the addresses that have drained whole, once they are twice as many as the last time,
    /// so that addresses that each cost once and go are kept no longer than their buckets take to drain.
    void Forget(Clock::time_point now);

    const double _perSecond;
    const double _burst;
    mutable std::mutex _mutex;
    /// Found by a view of the address, so that asking builds no string.
    struct AddressHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view address) const { return std::hash<std::string_view>()(address); }
    };
    std::unordered_map<std::string, Bucket, AddressHash, std::equal_to<>> _buckets;
    /// Whether any address is counted, read without the lock: most of the time none is, and a player's call is not
    /// held up by the lock to learn so.
    std::atomic<std::size_t> _counted = 0;
    std::size_t _forgetAt = LeastForgotten;

    static constexpr std::size_t LeastForgotten = 1024;
};

} // namespace brackwold
