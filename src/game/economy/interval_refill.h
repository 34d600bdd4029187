#pragma once

#include "base/time/date_time_offset.h"

#include <cstdint>

namespace brackwold {

/// The arithmetic of a currency that gains an amount at the end of each interval.
struct IntervalRefill {
    /// What a stretch of time has earned.
    struct Result {
        std::int64_t Gain = 0;
        /// The start of the interval that is running now.
        DateTimeOffset Start;
    };

    TimeSpan Interval;
    std::int64_t AmountPerRefill = 0;

    /// The gain is at most what is missing. A start in the future, after the clock was set back, moves to now.
    Result CatchUp(DateTimeOffset start, DateTimeOffset now, std::int64_t missing) const;
    /// From the end of the running interval until nothing is missing.
    double SecondsAfterNextRefill(std::int64_t missing) const;
    bool IsValid() const { return Interval > TimeSpan::Zero() && AmountPerRefill > 0; }
};

} // namespace brackwold
