/*
 * Works out periods on plain dates, and uses the clock only to convert between instants and local
 * days.
 */
#include "game/app/resets/reset_period.h"

#include "base/time/i_clock.h"

namespace brackwold {

namespace {

constexpr int DaysPerWeek = 7;

} // namespace

DateOnly StartOfPeriod(ResetPeriod period, DateOnly day) {
    // Day 0 was a Monday.
    if (period == ResetPeriod::Week)
        return day.AddDays(-(day.DayNumber() % DaysPerWeek));
    // For the 15th this adds 1 - 15 = -14 days, which gives the 1st.
    return period == ResetPeriod::Month ? day.AddDays(1 - day.Day()) : day;
}

double SecondsToNextPeriod(ResetPeriod period, const IClock& clock, DateTimeOffset now) {
    const DateOnly start = StartOfPeriod(period, GetDateOnly(clock.ToLocal(now)));
    // Counts from the period's start, not from today: a Wednesday goes back to Monday and then on
    // by seven days.
    const DateOnly next = period == ResetPeriod::Month ? start.AddMonths(1)
                                                       : start.AddDays(period == ResetPeriod::Week ? DaysPerWeek : 1);
    return (clock.AsLocal(next.Midnight()) - now).TotalSeconds();
}

} // namespace brackwold
