/*
 * Counts time in whole intervals and integer ticks, so the unfinished part of an interval carries
 * over to the next catch-up.
 */
#include "game/economy/interval_refill.h"

#include <algorithm>

namespace brackwold {
namespace {

// Rounds up, so 7 missing at 5 per refill needs 2. Both callers check IsValid first, which keeps
// the divisor above zero.
std::int64_t RefillsNeeded(std::int64_t missing, std::int64_t amountPerRefill) {
    return missing > 0 ? (missing + amountPerRefill - 1) / amountPerRefill : 0;
}

} // namespace

IntervalRefill::Result IntervalRefill::CatchUp(DateTimeOffset start, DateTimeOffset now, std::int64_t missing) const {
    if (start > now || !IsValid())
        return {0, now};
    const std::int64_t intervals = (now - start).Ticks() / Interval.Ticks();
    const std::int64_t refills = std::min(intervals, RefillsNeeded(missing, AmountPerRefill));
    const std::int64_t gain = std::min(refills * AmountPerRefill, std::max<std::int64_t>(missing, 0));
    // Moves past every elapsed interval, also those that paid nothing, so time spent full is not
    // paid later. With 7 missing at 5 per refill, 4 intervals gain 7 and the start moves by 4.
    return {gain, start + TimeSpan::FromTicks(intervals * Interval.Ticks())};
}

double IntervalRefill::SecondsAfterNextRefill(std::int64_t missing) const {
    if (missing <= 0 || !IsValid())
        return 0;
    // The running interval brings the first refill itself, hence the minus one.
    return static_cast<double>(RefillsNeeded(missing, AmountPerRefill) - 1) * Interval.TotalSeconds();
}

} // namespace brackwold
