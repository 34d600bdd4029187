/*
 * Checks countdown timers, the resets of a new day and the arithmetic of reset periods, all
 * against a clock that the test moves by hand. The fixture's helpers start timers whose expiry
 * raises one shared counter, and the tests compare that counter after frames have run or the clock
 * has jumped. The period tests need no game: they ask for the seconds to the next local midnight
 * that begins a day, week or month.
 */
#include "base/time/manual_clock.h"
#include "engine/application.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/resets/reset_period.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/app/time/i_time_provider.h"
#include "game/app/time/timer_schedule.h"
#include "game/app/time/whole_seconds.h"
#include "game/online/i_backend_model.h"
#include "tests/game/game_fixture.h"

#include <tuple>
#include <vector>

namespace brackwold {

namespace {

class TimeTest : public GameTest {
protected:
    ICountdownTimer& StartTimer(TimeType type, double seconds) {
        ICountdownTimer& timer = Resolve<ICountdownTimerFactory>().Create(type, _lifetime);
        // The subscription comes before the start, because a timer of zero seconds expires within
        // StartFromNow itself.
        timer.OnExpire().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
        timer.StartFromNow(seconds);
        return timer;
    }

    /// A timer that shows whole seconds, and checks that it ends on the first record that reaches its end.
    ICountdownTimer& StartClockTimer(double seconds) {
        ICountdownTimer& timer = Resolve<ICountdownTimerFactory>().Create(TimeType::Real, _lifetime);
        const ITimeProvider& time = Resolve<ITimeProvider>();
        timer.OnExpire()
            .Subscribe([this, &time, seconds, start = time.UtcNow()] {
                const TimeData& record = time.OnUpdate().Value();
                // The end must fall between two neighbouring records: this one has reached it, and
                // the one before, earlier by this record's delta, had not. For 2 seconds, a record
                // at 2.01 with a delta of 0.016 passes, since 1.994 is still short.
                const double elapsed = (record.UtcNow - start).TotalSeconds();
                EXPECT_GE(elapsed, seconds);
                EXPECT_LT(elapsed - record.RealDeltaTime, seconds) << "a record late";
                ++_signals;
            })
            .AddTo(_lifetime);
        timer.StartFromNow(seconds);
        return timer;
    }

    // Moves the device's clock by whole or negative days from where it stands, then runs two
    // frames so that the game notices.
    void MoveClock(double days) {
        Phone().Clock.Set(Phone().Clock.UtcNow().AddDays(days));
        Step(2);
    }

    // Counts expiries and resets alike, so a test that uses several timers checks their sum.
    int _signals = 0;
    IDisposer& _lifetime = InnermostScope().Lifetime();
};

TEST_F(TimeTest, OnlyRealTimersCountTheTimeInTheBackground) {
    const ICountdownTimer& real = StartTimer(TimeType::Real, 60);
    const ICountdownTimer& unscaled = StartTimer(TimeType::Unscaled, 60);
    Resolve<Application>().SetFocus(false);
    // Ten minutes without focus carry the real timer past its 60 seconds, while the unscaled one
    // loses only the second waited afterwards.
    Phone().Clock.Advance(TimeSpan::FromMinutes(10));
    Resolve<Application>().SetFocus(true);
    Wait(1);
    EXPECT_EQ(_signals, 1);
    EXPECT_EQ(real.TimerProgress().Value(), 1);
    EXPECT_EQ(WholeSeconds(unscaled.SecondsLeft().Value()), 59) << "a clock's countdown shows whole seconds";
}

TEST_F(TimeTest, PausesHoldScaledTimersAndDoNotStack) {
    ICountdownTimer& timer = StartTimer(TimeType::Scaled, 2);
    Resolve<IPauseService>().Pause();
    Resolve<IPauseService>().Pause();
    Wait(0.5f);
    // One Unpause ends both pauses. Only the second half second counts, so 2 - 0.5 = 1.5 is left;
    // stacked pauses would have left 2.
    Resolve<IPauseService>().Unpause();
    Wait(0.5f);
    EXPECT_NEAR(timer.SecondsLeft().Value(), 1.5, 0.01);
    timer.Cancel();
    EXPECT_EQ(_signals, 0);
    // A cancelled timer can be started again, and zero seconds end it at once, without a frame in
    // between.
    timer.StartFromNow(0);
    EXPECT_EQ(_signals, 1);
}

TEST_F(TimeTest, AClockOnlyCountdownPublishesEachWholeSecondAndItsExactEnd) {
    ICountdownTimer& timer = Resolve<ICountdownTimerFactory>().Create(TimeType::Real, _lifetime);
    std::vector<double> shown;
    timer.SecondsLeft().Changes().Subscribe([&shown](double seconds) { shown.push_back(seconds); }).AddTo(_lifetime);
    timer.StartFromNow(2.5);
    Wait(3);
    ASSERT_EQ(shown.size(), 4U) << "the start, 1.x, 0.x and the end";
    EXPECT_DOUBLE_EQ(shown.front(), 2.5);
    // A value is published on the first record past a whole second, so it lies just under 2, not
    // exactly on it; hence the tolerance of about a frame.
    EXPECT_NEAR(shown[1], 2, 0.02);
    EXPECT_NEAR(shown[2], 1, 0.02);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_FALSE(timer.IsRunning().Value());
}

TEST_F(TimeTest, WaitingCountdownsCostNothingAFrameAndEndOnTimeAcrossClockJumps) {
    const TimerSchedule& schedule = Resolve<TimerSchedule>();
    const auto wakesOver = [&](int frames) {
        const std::uint64_t before = schedule.Wakes();
        Step(frames);
        return schedule.Wakes() - before;
    };
    // Taken before the timers exist, so that whatever else wakes the schedule is not blamed on
    // them.
    const std::uint64_t withoutThem = wakesOver(20);
    constexpr int Count = 300;
    std::vector<const ICountdownTimer*> twoDays;
    // Half the timers last about an hour and half two days. Each length ends in half a second,
    // which keeps the next whole second out of reach of the 20 frames measured below. Waking all
    // 300 at every frame would add 6000 wakes, against the 30 allowed.
    for (int index = 0; index < Count; ++index) {
        if (index % 2 == 0)
            StartClockTimer(3600.5 + index);
        else
            twoDays.push_back(&StartClockTimer(2 * 86400 + 0.5));
    }
    // In the next third of a second none of them comes to a new second.
    EXPECT_LT(wakesOver(20), withoutThem + Count / 10) << "they are woken at every frame";

    Play("clock +1d");
    // The jump of one day ends the 150 short timers, the longest of which lasts 3898.5 seconds,
    // and leaves the others a day.
    EXPECT_EQ(_signals, Count / 2);
    EXPECT_NEAR(twoDays.front()->SecondsLeft().Value(), 86400, 1);
    MoveClock(-1);
    EXPECT_NEAR(twoDays.back()->SecondsLeft().Value(), 2 * 86400, 1) << "a clock set back shows more time left";

    // The ends lie 0.01 seconds apart, from 0.505 to 0.595, closer than frames are, so they fall
    // at different points within a frame and try the check for a late record.
    for (int index = 0; index < 10; ++index)
        StartClockTimer(0.505 + 0.01 * index);
    Wait(1);
    EXPECT_EQ(_signals, Count / 2 + 10);
    // The second waited above also covers the extra half second of the two-day timers, so a jump
    // of exactly two days ends them all.
    Play("clock +2d");
    EXPECT_EQ(_signals, Count + 10);
}

TEST_F(TimeTest, ANewDayOnTheDeviceResetsOnce) {
    Resolve<IDailyResetStrategy>().OnReset().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
    Play("clock +1d\nwait 0.1");
    EXPECT_EQ(_signals, 1);
    // Going back a day and forward again reaches a day that has already been reset, which must not
    // count as new.
    MoveClock(-1);
    MoveClock(1);
    EXPECT_EQ(_signals, 1);
}

TEST_F(TimeTest, ANewDayOnTheServerResetsOnce) {
    // Subscribing only after a second keeps anything the start itself sets off out of the count.
    Wait(1);
    Resolve<IDailyServerLocalTimeResetStrategy>().OnReset().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
    Play("clock +1d\nwait 1");
    EXPECT_EQ(_signals, 1);
    // Asking the server again on the same day must not repeat the reset.
    Resolve<IBackendModel>().TryUpdateServerConfig();
    Wait(1);
    EXPECT_EQ(_signals, 1);
}

TEST(ResetPeriods, BeginAtLocalMidnightOnMondaysAndFirsts) {
    const DateTimeOffset sundayNight(2024, 12, 29, 23, 0, 0, TimeSpan::FromHours(-5));
    const DateOnly sunday = GetDateOnly(sundayNight);
    EXPECT_EQ(StartOfPeriod(ResetPeriod::Week, sunday), DateOnly(2024, 12, 23));
    EXPECT_EQ(StartOfPeriod(ResetPeriod::Month, sunday), DateOnly(2024, 12, 1));
    ManualClock clock;
    clock.SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Day, clock, sundayNight), 3600);
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Week, clock, sundayNight), 3600);
    // An hour later it is exactly Monday's midnight, and the answer is a full week, not zero: the
    // next period is strictly ahead.
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Week, clock, sundayNight.AddHours(1)), 7 * 86400);
    // One hour to midnight, then 30 and 31 December.
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Month, clock, sundayNight), 3600 + 2 * 86400);
}

TEST(ResetPeriods, CountTheRealTimeToTheirMidnightAcrossSummerTime) {
    // Central European time: summer time from 28 March 01:00 UTC to 31 October 01:00 UTC 2027.
    ManualClock clock;
    clock.SetLocalOffset(TimeSpan::FromHours(1));
    clock.SetSummerTime(DateTimeOffset(2027, 3, 28, 1), DateTimeOffset(2027, 10, 31, 1));
    // The offset is given by hand for each moment, so the cases do not lean on the clock's own
    // summer time rule.
    const auto local = [](int month, int day, int hour, int offset) {
        return DateTimeOffset(2027, month, day, hour, 0, 0, TimeSpan::FromHours(offset));
    };
    constexpr double Hour = 3600;
    constexpr double Day = 24 * Hour;
    // Each expected value is the local calendar distance, corrected by the hour that the change
    // takes or gives. From Saturday 27 March at noon to Monday's midnight are 36 hours on the wall
    // clock but 35 in real time, which is a day and 11 hours.
    const std::tuple<ResetPeriod, DateTimeOffset, double> cases[] = {
        // The night of the change is an hour short in spring and an hour long in autumn.
        {ResetPeriod::Day, local(3, 28, 0, 1), Day - Hour},
        {ResetPeriod::Day, local(10, 31, 0, 2), Day + Hour},
        {ResetPeriod::Day, local(10, 31, 12, 1), 12 * Hour},
        // The week of 22 March ends on Monday the 29th, after the change.
        {ResetPeriod::Week, local(3, 22, 0, 1), 7 * Day - Hour},
        {ResetPeriod::Week, local(3, 27, 12, 1), Day + 11 * Hour},
        {ResetPeriod::Week, local(10, 25, 0, 2), 7 * Day + Hour},
        // March loses an hour and October gains one; the turn of the year has none.
        {ResetPeriod::Month, local(3, 1, 0, 1), 31 * Day - Hour},
        {ResetPeriod::Month, local(10, 1, 0, 2), 31 * Day + Hour},
        {ResetPeriod::Month, DateTimeOffset(2026, 12, 31, 23, 59, 0, TimeSpan::FromHours(1)), 60},
        {ResetPeriod::Week, DateTimeOffset(2026, 12, 31, 23, 0, 0, TimeSpan::FromHours(1)), 3 * Day + Hour},
    };
    for (const auto& [period, now, seconds] : cases)
        EXPECT_EQ(SecondsToNextPeriod(period, clock, now), seconds) << now.ToString();
}

} // namespace

} // namespace brackwold
