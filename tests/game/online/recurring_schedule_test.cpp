/*
 * Checks the mapping from a time or an id to an event of a repeating schedule, at its edges:
 * before the origin, inside a gap, exactly at an end.
 */
#include "game/online/schedule/recurring_schedule.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A week a period from Monday 1 June 2026, each event after a day's gap.
const RecurringSchedule Weekly{.Origin = DateTimeOffset(2026, 6, 1), .PeriodHours = 168, .GapHours = 24, .FirstId = 1};

TEST(RecurringScheduleTest, TheEventOfATimeIsThatOfItsPeriodWhoseEndLiesAfterIt) {
    struct Case {
        DateTimeOffset Time;
        int Id;
        DateTimeOffset Start;
    };
    const Case cases[] = {
        {DateTimeOffset(2026, 5, 20), 1, DateTimeOffset(2026, 6, 2)},     // before the origin: the first
        {DateTimeOffset(2026, 6, 1, 12), 1, DateTimeOffset(2026, 6, 2)},  // in the gap: not begun
        {DateTimeOffset(2026, 6, 10, 12), 2, DateTimeOffset(2026, 6, 9)}, // running
        {DateTimeOffset(2026, 6, 15), 3, DateTimeOffset(2026, 6, 16)},    // at an end: the next
    };
    for (const Case& each : cases) {
        const RecurringEvent event = NextRecurringEvent(Weekly, each.Time);
        EXPECT_EQ(event.Id, each.Id) << each.Time.ToString();
        EXPECT_EQ(event.Start, each.Start) << each.Time.ToString();
        // The gap is taken out of the period, so an event runs 168 - 24 = 144 hours and ends with
        // its period.
        EXPECT_EQ(event.End, each.Start + TimeSpan::FromDays(6)) << each.Time.ToString();
        // Periods count from 0, ids from FirstId, here 1.
        EXPECT_EQ(event.Period, each.Id - 1);
    }
}

TEST(RecurringScheduleTest, AnIdNamesItsPeriodAndNoneBeforeTheFirst) {
    const std::optional<RecurringEvent> third = RecurringEventById(Weekly, 3);
    ASSERT_TRUE(third);
    // Id 3 is period 2: 1 June plus 14 days, plus the day's gap.
    EXPECT_EQ(third->Start, DateTimeOffset(2026, 6, 16));
    // Below FirstId the result is an empty optional, not a throw.
    EXPECT_FALSE(RecurringEventById(Weekly, 0));
}

TEST(RecurringScheduleTest, AGapThatLeavesNoEventIsRefused) {
    // 24 - 24 leaves an event of zero hours.
    EXPECT_THROW(NextRecurringEvent({.PeriodHours = 24, .GapHours = 24}, DateTimeOffset(2026, 6, 1)),
                 std::runtime_error);
}

} // namespace
} // namespace brackwold
