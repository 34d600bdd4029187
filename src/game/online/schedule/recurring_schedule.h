#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <optional>

namespace brackwold {

/// An endless run of events, one a period: period k begins at `Origin` plus k periods; its event starts after a gap of
/// `GapHours` and ends with the period. The event's id is `FirstId` plus k, so that each is new to the savegame, and
/// schedules that have themes take them in turn, theme k modulo their count.
struct RecurringSchedule {
    DateTimeOffset Origin;
    double PeriodHours = 168;
    double GapHours = 24;
    int FirstId = 1;

    RECORD(RecurringSchedule, Origin, PeriodHours, GapHours, FirstId);
};

/// One event of a recurring schedule.
struct RecurringEvent {
    int Id = 0;
    /// Counts from 0 at the origin; picks the theme.
    int Period = 0;
    DateTimeOffset Start;
    DateTimeOffset End;
};

/// The event whose end lies after the time, soonest to start: the event of the period that holds the time, which has
/// not begun while the time lies in the gap; before the origin, the first. Throws for a period that is not positive,
/// or a gap that leaves no time.
RecurringEvent NextRecurringEvent(const RecurringSchedule& schedule, DateTimeOffset time);

/// None for an id that no period has.
std::optional<RecurringEvent> RecurringEventById(const RecurringSchedule& schedule, int id);

} // namespace brackwold
