#include "game/app/resets/reset_period.h"

namespace brackwold {

namespace {

constexpr int DaysPerWeek = 7;

} // namespace

DateOnly StartOfPeriod(ResetPeriod period, DateOnly day) {
    // Day 0 was a Monday.
    if (period == ResetPeriod::Week)
        return day.AddDays(-(day.DayNumber() % DaysPerWeek));
    return period == ResetPeriod::Month ? day.AddDays(1 - day.Day()) : day;
}

double SecondsToNextPeriod(ResetPeriod period, DateTimeOffset localNow) {
    const DateTimeOffset start = StartOfPeriod(period, GetDateOnly(localNow)).Midnight(localNow.Offset());
    const DateTimeOffset next = period == ResetPeriod::Month
                                    ? start.AddMonths(1)
                                    : start.AddDays(period == ResetPeriod::Week ? DaysPerWeek : 1);
    return (next - localNow).TotalSeconds();
}

} // namespace brackwold
