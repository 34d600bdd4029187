#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"

namespace brackwold {

/// Where a timed offer stands: waiting to be discovered, running, run out, or ready to be discovered again.
NAMED_ENUM(ProgressionOfferState, Undiscovered, InProgress, Finished, ReDiscoverable);

/// The stored course of one timed offer.
struct ProgressionOfferSavegame {
    ProgressionOfferState State{};
    /// When the current run began, by the device's clock.
    DateTimeOffset StartTime;

    RECORD(ProgressionOfferSavegame, State, StartTime);
};

} // namespace brackwold
