/*
 * Computes events from the schedule's numbers alone, with no stored state: a time or an id is
 * turned into a period index, and the index into an id, a start and an end. Both ways check the
 * schedule through Period.
 */
#include "game/online/schedule/recurring_schedule.h"

#include "base/json/data_error.h"

#include <limits>

namespace brackwold {

namespace {

TimeSpan Period(const RecurringSchedule& schedule) {
    const TimeSpan period = TimeSpan::FromHours(schedule.PeriodHours);
    // A positive period also keeps the division in NextRecurringEvent from dividing by zero.
    if (period.Ticks() <= 0 || schedule.GapHours < 0 || TimeSpan::FromHours(schedule.GapHours) >= period)
        throw DataError({}, "Recurrence", "a recurring schedule needs a positive period longer than its gap");
    return period;
}

RecurringEvent EventOfPeriod(const RecurringSchedule& schedule, std::int64_t period) {
    const TimeSpan length = Period(schedule);
    const DateTimeOffset begins = schedule.Origin + TimeSpan::FromTicks(length.Ticks() * period);
    return {.Id = schedule.FirstId + static_cast<int>(period),
            .Period = static_cast<int>(period),
            .Start = begins + TimeSpan::FromHours(schedule.GapHours),
            .End = begins + length};
}

} // namespace

RecurringEvent NextRecurringEvent(const RecurringSchedule& schedule, DateTimeOffset time) {
    const std::int64_t length = Period(schedule).Ticks();
    const std::int64_t since = time.UtcTicks() - schedule.Origin.UtcTicks();
    // With a period of 168 hours and a gap of 24, a time 200 hours after the origin gives period
    // 1, whose event runs from hour 192 to 336. At exactly hour 168 it is period 1 too, as event 0
    // has just ended.
    const std::int64_t period = since < 0 ? 0 : since / length;
    // The cap keeps the index within int for the casts in EventOfPeriod.
    return EventOfPeriod(schedule, std::min<std::int64_t>(period, std::numeric_limits<int>::max() / 2));
}

std::optional<RecurringEvent> RecurringEventById(const RecurringSchedule& schedule, int id) {
    if (id < schedule.FirstId)
        return std::nullopt;
    return EventOfPeriod(schedule, static_cast<std::int64_t>(id) - schedule.FirstId);
}

} // namespace brackwold
