/*
 * Answers questions about periods in local dates, taking the present from the virtual `Now`, so
 * one comparison serves both kinds of watch.
 */
#include "game/app/resets/reset_watch.h"

#include "base/time/i_clock.h"

namespace brackwold {

bool ResetWatch::ShouldReset(DateOnly previous) const {
    // A date equal to the period's first day already lies in the period and gives false.
    return previous < StartOfPeriod(_period, LocalDateOf(Now()));
}

DateOnly ResetWatch::LocalDateOf(DateTimeOffset time) const {
    return GetDateOnly(_clock.ToLocal(time));
}

double ResetWatch::SecondsToBoundary() const {
    return SecondsToNextPeriod(_period, _clock, Now());
}

} // namespace brackwold
