#pragma once

#include "base/time/date_only.h"

namespace brackwold {

enum class ResetPeriod { Day, Week, Month };

/// The first day of the period in which a day lies. Weeks begin on Monday.
DateOnly StartOfPeriod(ResetPeriod period, DateOnly day);

/// The difference of the clock's readings, so on a day when summer time changes it is off by that change.
double SecondsToNextPeriod(ResetPeriod period, DateTimeOffset localNow);

} // namespace brackwold
