#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

namespace brackwold {

/// The amount of energy is not here, but among the currencies.
struct EnergySavegame {
    static constexpr const char* SectionKey = "Energy";

    /// Both count since the last daily reset.
    int AdRefillsPerformed = 0;
    int BuyRefillsPerformed = 0;
    /// The start of the interval that is running.
    DateTimeOffset RefillStartedUtc;
    DateTimeOffset DiscountedEnergyFinishUtc;
    /// In the server's time.
    DateTimeOffset LastMidnightResetPerformedUtc;

    RECORD(EnergySavegame, AdRefillsPerformed, BuyRefillsPerformed, RefillStartedUtc, DiscountedEnergyFinishUtc,
           LastMidnightResetPerformedUtc);
};

} // namespace brackwold
