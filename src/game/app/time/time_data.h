#pragma once

#include "base/frame/timing.h"
#include "base/time/date_time_offset.h"

namespace brackwold {

/// The time of one frame, in seconds. One more is published on the return from the background, in which only
/// `RealDeltaTime` has moved.
struct TimeData {
    DateTimeOffset UtcNow;
    float RealtimeSinceStartup = 0;
    float DeltaTime = 0;
    /// These two follow the device's clock, and are negative when it was set back.
    float UnscaledDeltaTime = 0;
    float RealDeltaTime = 0;

    float GetDeltaTime(TimeType timeType) const {
        if (timeType == TimeType::Scaled)
            return DeltaTime;
        return timeType == TimeType::Unscaled ? UnscaledDeltaTime : RealDeltaTime;
    }
};

} // namespace brackwold
