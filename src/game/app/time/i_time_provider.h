#pragma once

#include "base/reactive/reactive_property.h"
#include "game/app/time/time_data.h"

namespace brackwold {

/// The game's one clock. For local time, convert with `IClock::ToLocal`.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// The frame loop's own values, read live.
    virtual float DeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    virtual float RealtimeSinceStartup() const = 0;

    /// The same for the whole of a frame.
    virtual DateTimeOffset UtcNow() const = 0;
    virtual const ReactiveProperty<TimeData>& OnUpdate() const = 0;

    /// The time of the first frame in each UTC hour.
    virtual const ReactiveProperty<DateTimeOffset>& UtcNowHourly() const = 0;
    /// The midnight that began today, in UTC and in the device's zone.
    virtual const ReactiveProperty<DateTimeOffset>& UtcDateOnly() const = 0;
    virtual const ReactiveProperty<DateTimeOffset>& LocalDateOnly() const = 0;
};

} // namespace brackwold
