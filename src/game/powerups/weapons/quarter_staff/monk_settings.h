#pragma once

#include "base/records/record.h"

namespace brackwold {

/// The Monk's skills. Times are seconds.
struct MonkSettings {
    /// Shots from one to the next, for a hero without the core skill that says so.
    int PressureWaveIntervalAmount = 0;
    int AirShieldIntervalAmount = 0;
    float AirShieldDuration = 0;
    /// Between two hits on one target.
    float AirBendingRateOfFire = 1;
    float AirBendingRadiusMultiplier = 1;

    RECORD(MonkSettings, PressureWaveIntervalAmount, AirShieldIntervalAmount, AirShieldDuration, AirBendingRateOfFire,
           AirBendingRadiusMultiplier);
};

} // namespace brackwold
