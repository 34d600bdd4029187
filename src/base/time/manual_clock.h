#pragma once

#include "base/time/i_clock.h"

namespace brackwold {

/// A clock that moves only when told to. It starts at noon on a Wednesday, well clear of the daily, weekly and monthly
/// resets, in a zone without summer time until it is given one.
class ManualClock final : public IClock {
public:
    DateTimeOffset UtcNow() const override { return _now; }
    TimeSpan LocalOffsetAt(DateTimeOffset instant) const override {
        return _summerBegins <= instant && instant < _summerEnds ? _offset + _summerShift : _offset;
    }

    void Set(DateTimeOffset now) { _now = now.ToUniversalTime(); }
    void Advance(TimeSpan span) { _now += span; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }
    /// The zone is `shift` further ahead from the instant `begins` up to the instant `ends`.
    void SetSummerTime(DateTimeOffset begins, DateTimeOffset ends, TimeSpan shift = TimeSpan::FromHours(1)) {
        _summerBegins = begins;
        _summerEnds = ends;
        _summerShift = shift;
    }

private:
    DateTimeOffset _now{2026, 6, 10, 12};
    TimeSpan _offset;
    DateTimeOffset _summerBegins;
    DateTimeOffset _summerEnds;
    TimeSpan _summerShift;
};

} // namespace brackwold
