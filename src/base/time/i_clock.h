#pragma once

#include "base/time/date_time_offset.h"

namespace brackwold {

/// The device's wall clock and time zone. Frame times come from the FrameLoop instead.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTimeOffset UtcNow() const = 0;

    /// How far the device's zone is ahead of UTC at an instant, summer time included.
    virtual TimeSpan LocalOffsetAt(DateTimeOffset instant) const = 0;

    DateTimeOffset ToLocal(DateTimeOffset instant) const { return instant.ToOffset(LocalOffsetAt(instant)); }
    DateTimeOffset LocalNow() const { return ToLocal(UtcNow()); }

    /// The instant at which local clocks show what `reading` shows. Use it after adding days to a local time, since
    /// summer time may have begun or ended in between: `clock.AsLocal(clock.LocalNow().Date().AddDays(1))`.
    DateTimeOffset AsLocal(DateTimeOffset reading) const {
        const DateTimeOffset guess = DateTimeOffset::FromTicks(reading.Ticks(), LocalOffsetAt(reading));
        return DateTimeOffset::FromTicks(reading.Ticks(), LocalOffsetAt(guess));
    }
};

} // namespace brackwold
