/*
 * Keeps a bucket for each address that has cost something, as a level and the time it was set, and
 * works out the drain when the level is read, so no timer runs. Spend raises the level, while
 * Spent and SecondsUntilFree read it without storing anything.
 */
#include "backend/server/address_allowance.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// The floors keep SecondsUntilFree from dividing by zero and let an empty bucket take at least one
// cost.
AddressAllowance::AddressAllowance(double perSecond, double burst)
    : _perSecond(std::max(perSecond, 1e-6)), _burst(std::max(burst, 1.0)) {}

double AddressAllowance::LevelAt(const Bucket& bucket, Clock::time_point now) const {
    const double drained = std::chrono::duration<double>(now - bucket.Since).count() * _perSecond;
    // A caller takes `now` before it gets the lock, so Since may be later; the inner floor keeps a
    // negative drain from raising the level.
    return std::max(0.0, bucket.Level - std::max(0.0, drained));
}

bool AddressAllowance::Spent(std::string_view address, Clock::time_point now) const {
    if (!Counting())
        return false;
    const std::scoped_lock lock(_mutex);
    const auto found = _buckets.find(address);
    return found != _buckets.end() && LevelAt(found->second, now) + 1 > _burst;
}

void AddressAllowance::Spend(std::string_view address, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    auto found = _buckets.find(address);
    if (found == _buckets.end())
        found = _buckets.emplace(std::string(address), Bucket{}).first;
    Bucket& bucket = found->second;
    // The cap keeps further costs on a full bucket from lengthening the wait. LevelAt needs the
    // old Since, so that is set afterwards.
    bucket.Level = std::min(LevelAt(bucket, now) + 1, _burst);
    bucket.Since = now;
    if (_buckets.size() >= _forgetAt)
        Forget(now);
    _counted.store(_buckets.size(), std::memory_order_relaxed);
}

int AddressAllowance::SecondsUntilFree(std::string_view address, Clock::time_point now) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _buckets.find(address);
    // With a burst of 5, a level of 5 and 0.5 drained a second, this is 1, and the wait 2 seconds.
    const double over = found == _buckets.end() ? 0 : LevelAt(found->second, now) + 1 - _burst;
    return std::max(1, static_cast<int>(std::ceil(over / _perSecond)));
}

std::size_t AddressAllowance::Addresses() const {
    const std::scoped_lock lock(_mutex);
    return _buckets.size();
}

void AddressAllowance::Forget(Clock::time_point now) {
    std::erase_if(_buckets, [&](const auto& entry) { return LevelAt(entry.second, now) == 0; });
    // Doubling what is left spreads the cost of a full sweep: 3000 kept means the next at 6000.
    _forgetAt = std::max(LeastForgotten, 2 * _buckets.size());
}

} // namespace brackwold
