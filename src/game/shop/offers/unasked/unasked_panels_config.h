#pragma once

#include "base/records/record.h"

namespace brackwold {

/// How often panels may open unasked (config/shop/unasked_panels.json).
struct UnaskedPanelsConfig {
    /// A new player meets none in this many first runs: until a run beyond them has started, or the campaign is
    /// further on than they can reach.
    int QuietRuns = 3;
    /// At most this many between a launch and its end.
    int PerLaunch = 1;
    /// At most this many within any hour of the device's clock, across launches.
    int PerHour = 3;

    RECORD(UnaskedPanelsConfig, Required(QuietRuns), Required(PerLaunch), Required(PerHour));
};

} // namespace brackwold
