#pragma once

#include "base/time/date_only.h"

namespace brackwold {

class IClock;

enum class ResetPeriod { Day, Week, Month };

/// The first day of the period in which a day lies. Weeks begin on Monday.
DateOnly StartOfPeriod(ResetPeriod period, DateOnly day);

/// From an instant to the local midnight that begins the next period. That midnight is found on the zone's own
/// clock, so a change of summer time in between shortens or lengthens the wait as it does the period.
double SecondsToNextPeriod(ResetPeriod period, const IClock& clock, DateTimeOffset now);

} // namespace brackwold
