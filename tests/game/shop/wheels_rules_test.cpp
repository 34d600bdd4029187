/*
 * Checks the rules of wheel and draw events without starting a game: which event of a schedule is
 * current, what a recurrence generates, which sector a drawn number wins, how full a bonus bar is,
 * and which payout and price apply. Times are written in days and turned into ticks, and PickedAt
 * reduces a schedule's answer to an Id. Random numbers come from a scripted list, so a pick
 * depends only on the number given.
 */
#include "base/random/random.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr std::int64_t Day = TimeSpan::TicksPerDay;

LuckyWheelBaseSettings Event(int id, std::int64_t startDay, std::int64_t endDay) {
    LuckyWheelBaseSettings event;
    event.Id = id;
    event.StartTimeTicks = startDay * Day;
    event.EndTimeTicks = endDay * Day;
    return event;
}

DateTimeOffset AtDay(double day) {
    return DateTimeOffset::FromTicks(static_cast<std::int64_t>(day * Day));
}

// Keeps "no event" as an empty optional, so a test can compare it like an Id instead of reading
// through it.
std::optional<int> PickedAt(const LuckyWheelBaseScheduleConfig<LuckyWheelBaseSettings>& schedule, double day) {
    const auto event = schedule.TryGetEventSettings(AtDay(day));
    return event ? std::optional(event->Id) : std::nullopt;
}

TEST(LuckyWheelScheduleTest, TheEarliestStartAmongThoseNotEndedIsCurrent) {
    LuckyWheelBaseScheduleConfig<LuckyWheelBaseSettings> schedule;
    // A from day 10 to 20, B overlapping from 15 to 30, C starting with B but listed later.
    schedule.Events = {Event(2, 15, 30), Event(1, 10, 20), Event(3, 15, 40)};
    EXPECT_EQ(PickedAt(schedule, 5), 1) << "the next to start waits as the current one";
    EXPECT_EQ(PickedAt(schedule, 17), 1) << "the one that started first stays until it ends";
    // Events 2 and 3 both start on day 15, so this settles a tie as well: the one listed first is
    // taken.
    EXPECT_EQ(PickedAt(schedule, 20), 2) << "an end at this very instant no longer counts";
    EXPECT_EQ(PickedAt(schedule, 35), 3);
    EXPECT_EQ(PickedAt(schedule, 40), std::nullopt);
    EXPECT_EQ(schedule.TryGetEventSettings(3)->StartTimeTicks, 15 * Day);
    EXPECT_FALSE(schedule.TryGetEventSettings(9));
}

TEST(LuckyWheelScheduleTest, ARecurrenceGivesItsEventsTheContentsInTurn) {
    LuckyWheelBaseScheduleConfig<LuckyWheelBaseSettings> schedule;
    // Ids and dates stay zero because, under a recurrence, these two supply only the contents.
    schedule.Events = {Event(0, 0, 0), Event(0, 0, 0)};
    schedule.Events[0].Theme = LuckyWheelTheme::Halloween;
    schedule.Events[1].Theme = LuckyWheelTheme::Christmas;
    // A period is 168 hours, or 7 days, and its first day is the gap: event 5 runs from day 101 to
    // 107, event 6 from day 108.
    schedule.Recurrence = RecurringSchedule{.Origin = AtDay(100), .PeriodHours = 168, .GapHours = 24, .FirstId = 5};

    const auto waiting = *schedule.TryGetEventSettings(AtDay(100.5));
    EXPECT_EQ(waiting.Id, 5);
    EXPECT_EQ(waiting.StartTimeTicks, 101 * Day) << "each period opens with its gap";
    EXPECT_EQ(waiting.EndTimeTicks, 107 * Day);

    // Day 115 lies in period (115 - 100) / 7 = 2, counted from zero: the Id is 5 + 2, and the
    // contents are number 2 % 2 = 0.
    const auto third = *schedule.TryGetEventSettings(AtDay(115));
    EXPECT_EQ(third.Id, 7);
    EXPECT_EQ(third.Theme, LuckyWheelTheme::Halloween);
    EXPECT_EQ(schedule.TryGetEventSettings(6)->Theme, LuckyWheelTheme::Christmas);
    EXPECT_EQ(schedule.TryGetEventSettings(6)->StartTimeTicks, 108 * Day);
    EXPECT_FALSE(schedule.TryGetEventSettings(4));
}

/// Hands out the numbers it was given.
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : _draws(std::move(draws)) {}
    // A draw past the end of the list throws from at(), so a rule that asks for more numbers than
    // scripted fails its test.
    int Next(int minInclusive, int maxExclusive) override {
        lastRange = {minInclusive, maxExclusive};
        return _draws.at(_next++);
    }
    double NextDouble() override { return 0; }
    std::pair<int, int> lastRange;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

TEST(LuckyWheelRulesTest, ASectorIsPickedByWeightAndWeightZeroNeverWins) {
    std::vector<LuckyWheelEntry> sectors(3);
    sectors[0].Weight = 1;
    sectors[2].Weight = 3;
    // The weights 1, 0 and 3 add up to 4: the first sector owns the number 0, the last owns 1 to
    // 3, the middle one none.
    for (const auto& [drawn, sector] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {3, 2}}) {
        ScriptedRandom random({drawn});
        EXPECT_EQ(PickWeightedSector(sectors, random), sector) << drawn;
        EXPECT_EQ(random.lastRange, std::pair(0, 4));
    }
}

TEST(LuckyWheelRulesTest, EachMilestoneOwnsAnEqualShareOfTheBar) {
    // 25 is past 10 and 20 and a quarter of the way from 20 to 40: 1/3 + 1/3 + 1/12 = 0.75.
    EXPECT_NEAR(SpinBonusProgress({10, 20, 40}, 25), 1.0 / 3 + 1.0 / 3 + 1.0 / 3 * (1 - 15.0 / 20), 1e-6);
    EXPECT_NEAR(SpinBonusProgress({10, 30, 60}, 20), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(SpinBonusProgress({10, 20}, 0), 0);
    EXPECT_FLOAT_EQ(SpinBonusProgress({10, 20}, 99), 1);
}

TEST(LuckyDrawRulesTest, ThePayoutFollowsTheChapterAndThePriceTheDraws) {
    LuckyDrawEntry entry;
    // Each payout's item Id equals its chapter, so the Id read back names the tier chosen.
    for (const int chapter : {1, 5, 10})
        entry.PayoutsByChapter.push_back({chapter, ItemDto{chapter, 1}});
    EXPECT_EQ(entry.GetPayoutForChapter(7).Id, 5);
    EXPECT_EQ(entry.GetPayoutForChapter(0).Id, 1) << "below every tier, the first";
    EXPECT_EQ(entry.GetPayoutForChapter(12).Id, 10);

    LuckyDrawEventData event;
    event.Payments = {ItemDto{29, 10}, ItemDto{29, 20}, ItemDto{29, 50}};
    EXPECT_EQ(event.CostForDraw(0).Amount, 10);
    EXPECT_EQ(event.CostForDraw(2).Amount, 50);
    // Draws beyond the price list keep paying its last price.
    EXPECT_EQ(event.CostForDraw(7).Amount, 50);
}

} // namespace
} // namespace brackwold
