#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "base/time/date_time_offset.h"

namespace brackwold {

NAMED_ENUM(Month, January = 1, February, March, April, May, June, July, August, September, October, November, December);

/// The backend's clock, for whatever a player must not bring forward by setting the device's.
class IServerTimeProvider {
public:
    virtual ~IServerTimeProvider() = default;

    /// In UTC. It moves only when the backend answers, which it is asked to do at least once an hour.
    virtual const ReactiveProperty<DateTimeOffset>& LastReceivedTime() const = 0;
    /// Counts down in real time to the local midnight after the last received time.
    virtual const ReactiveProperty<double>& SecondsToLocalMidnight() const = 0;
    virtual bool IsCurrentMonth(Month month) const = 0;
};

} // namespace brackwold
