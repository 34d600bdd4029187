#pragma once

#include "base/time/i_clock.h"

namespace brackwold {

/// A clock that moves only when told to, in a zone without summer time. It starts at noon on a Wednesday, well clear
/// of the daily, weekly and monthly resets.
class ManualClock final : public IClock {
public:
    DateTimeOffset UtcNow() const override { return _now; }
    TimeSpan LocalOffsetAt(DateTimeOffset) const override { return _offset; }

    void Set(DateTimeOffset now) { _now = now.ToUniversalTime(); }
    void Advance(TimeSpan span) { _now += span; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }

private:
    DateTimeOffset _now{2026, 6, 10, 12};
    TimeSpan _offset;
};

} // namespace brackwold
