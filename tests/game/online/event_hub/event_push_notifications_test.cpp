/*
 * Checks how an event's push notification picks its time: first the two static rules on their own,
 * then the dungeon event's whole plan. For the plan a test sets the fake league's dates and the
 * fake mode state, and Leave fires the trigger that the bound notification answers by cancelling
 * and planning on the recording scheduler. That scheduler only adds to its lists, so an old plan
 * has to be cleared from Planned before a new one is counted. Expected times are seconds from the
 * game's now, compared within one second.
 */
#include "base/time/i_clock.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/event_hub/event_push_notifications.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/event_hub/event_states.h"
#include "tests/game/online/event_hub/fake_league.h"

#include <tuple>

namespace brackwold {

namespace {

/// 2026-03-02 00:00 at the given offset.
DateTimeOffset At(double hours, TimeSpan offset = {}) {
    // ToOffset keeps the instant and moves the clock, so taking the offset away again lands on
    // midnight of that clock: at +2 it reads 02:00, then 00:00. Hours below 0 or past 24 fall on
    // the neighbouring days, as -5 is 19:00 the day before.
    return DateTimeOffset::FromUnixTimeSeconds(1'772'409'600).ToOffset(offset) - offset + TimeSpan::FromHours(hours);
}

TEST(EventPushWindows, MoveANotificationIntoItsHoursOrDropIt) {
    using enum PushNotificationOutOfRangeBehaviour;
    struct Case {
        PushNotificationOutOfRangeBehaviour Behaviour;
        int TimeToSchedule;
        double Hour;
        std::optional<double> Expected;
    };
    // Expected counts from the same midnight as Hour: 24 + 10 is 10:00 the next day, -24 + 19 is
    // 19:00 the day before. With SendNextTimeToSchedule, 7:15 still has 18:00 ahead of it, while
    // 19:40 is past it and goes to the next day, although it lies inside the hours of 9 to 21.
    const Case cases[] = {
        {SendNextDay, 10, 23.5, 24 + 10},       {SendDayBefore, 19, 23.5, -24 + 19},
        {SendNextTimeToSchedule, 18, 7.25, 18}, {SendNextTimeToSchedule, 18, 19 + 40.0 / 60, 24 + 18},
        {DoNotSend, 10, 23.5, std::nullopt},
    };
    for (const Case& each : cases) {
        const TimeSpan offset = TimeSpan::FromHours(2);
        const LiveOpsPushNotificationSettings settings{{9, 21}, each.Behaviour, each.TimeToSchedule};
        const std::optional<DateTimeOffset> adjusted =
            AbstractEventPushNotification::TryAdjustSchedule(At(each.Hour, offset), settings);
        ASSERT_EQ(adjusted.has_value(), each.Expected.has_value()) << fmt::format("{}", each.Behaviour);
        if (adjusted) {
            EXPECT_EQ(*adjusted, At(*each.Expected, offset)) << fmt::format("{} at {}", each.Behaviour, each.Hour);
            // The offset is compared on its own, since the result has to stay on the clock it came
            // with as well as name the right instant.
            EXPECT_EQ(adjusted->Offset(), offset);
        }
    }
    const LiveOpsPushNotificationSettings window{{9, 21}, SendNextDay, 10};
    // The last hour counts in full: with 21 as its end the window still takes 21:59 and is closed
    // at 22:00.
    EXPECT_TRUE(AbstractEventPushNotification::IsWithinWindow(At(21 + 59.0 / 60), window));
    EXPECT_FALSE(AbstractEventPushNotification::IsWithinWindow(At(22), window));
    EXPECT_TRUE(AbstractEventPushNotification::IsWithinWindow(At(9), window));
    const LiveOpsPushNotificationSettings unknown{{9, 21}, static_cast<PushNotificationOutOfRangeBehaviour>(5), 10};
    EXPECT_THROW(AbstractEventPushNotification::TryAdjustSchedule(At(23), unknown), std::out_of_range);
}

/// Records what is planned, in seconds from now.
class RecordingScheduler final : public IPushNotificationScheduler {
public:
    void ScheduleNotification(PushNotificationType type, double secondsFromNow) override {
        Planned.emplace_back(type, secondsFromNow);
    }
    void ScheduleNotification(PushNotificationType type, std::string, std::string, double secondsFromNow) override {
        // The two texts are dropped, so a notification with its own wording is recorded just like
        // one without.
        ScheduleNotification(type, secondsFromNow);
    }
    void Cancel(PushNotificationType type) override { Cancelled.push_back(type); }
    Observable<Unit> OnScheduleTriggered() const override { return _triggered; }

    void Leave() { _triggered.OnNext(); }

    std::vector<std::pair<PushNotificationType, double>> Planned;
    std::vector<PushNotificationType> Cancelled;

private:
    Subject<Unit> _triggered;
};

/// The league event's plan, with the tuning's hours: starts announced from 9 to 21 or at the next 10:00, and the
/// about-to-end six hours before the end from 9 to 21 or the day before at 19:00.
class DungeonPushTest : public GameTest {
protected:
    // The notification under test is never resolved by hand: the tests rely on Start to bring it
    // up, so the bindings it needs are made before that.
    DungeonPushTest() {
        _scope.BindInterfacesToInstance<IPushNotificationScheduler>(_scheduler);
        _scope.BindInterfacesToInstance<ITimeLimitedEventModel>(_league);
        BindStates(_scope, _states);
        _scope.BindInterfacesAsSingleTo<DungeonEventPushNotification>();
        _scope.Start();
    }
    ~DungeonPushTest() override { _scope.Dispose(); }

    /// The next local midnight, and the seconds until it.
    std::pair<DateTimeOffset, double> Midnight() {
        const DateTimeOffset now = Resolve<IClock>().ToLocal(Resolve<ITimeProvider>().UtcNow());
        const DateTimeOffset midnight = now.Date().AddDays(1);
        return {midnight, (midnight - now).TotalSeconds()};
    }

    // These three are declared before the scope that is given them, so that they are destroyed
    // after it.
    RecordingScheduler _scheduler;
    FakeLeague _league;
    std::deque<FakeEventState> _states = MakeStates({{GameMode::Dungeon}});
    Container _scope{InnermostScope().Parent()};
};

TEST_F(DungeonPushTest, PlansTheStartBeforeItAndTheEndAfterIt) {
    const auto [midnight, toMidnight] = Midnight();
    // The start is 24 + 12 = 36 hours past midnight, at noon and so inside the hours, and is not
    // moved. The end is left out of the plan as long as the event has yet to start.
    _league.Start = midnight.AddDays(1).AddHours(12);
    _league.End = midnight.AddDays(3).AddHours(23);
    _scheduler.Leave();
    EXPECT_EQ(_scheduler.Cancelled,
              (std::vector{PushNotificationType::DungeonEventEndsSoon, PushNotificationType::DungeonEventStarted}));
    ASSERT_EQ(_scheduler.Planned.size(), 1u);
    EXPECT_EQ(_scheduler.Planned[0].first, PushNotificationType::DungeonEventStarted);
    EXPECT_NEAR(_scheduler.Planned[0].second, toMidnight + 36 * 3600, 1);

    // Running: due at 17:00 on its last day, inside the hours.
    _league.Start = midnight.AddDays(-1);
    _scheduler.Planned.clear();
    _scheduler.Leave();
    ASSERT_EQ(_scheduler.Planned.size(), 1u);
    EXPECT_EQ(_scheduler.Planned[0].first, PushNotificationType::DungeonEventEndsSoon);
    EXPECT_NEAR(_scheduler.Planned[0].second, toMidnight + (72 + 17) * 3600, 1);

    // Ending at 02:00: due at 20:00 the evening before, which the hours allow.
    _league.End = midnight.AddDays(3).AddHours(2);
    _scheduler.Planned.clear();
    _scheduler.Leave();
    ASSERT_EQ(_scheduler.Planned.size(), 1u);
    EXPECT_NEAR(_scheduler.Planned[0].second, toMidnight + (48 + 20) * 3600, 1);

    // Ending at 07:00: due at 01:00, moved to 19:00 the day before, still before the end.
    _league.End = midnight.AddDays(3).AddHours(7);
    _scheduler.Planned.clear();
    _scheduler.Leave();
    ASSERT_EQ(_scheduler.Planned.size(), 1u);
    EXPECT_NEAR(_scheduler.Planned[0].second, toMidnight + (48 + 19) * 3600, 1);

    _league.MaxTier.Set(true);
    _scheduler.Planned.clear();
    _scheduler.Leave();
    EXPECT_TRUE(_scheduler.Planned.empty()) << "every tier claimed";
    // The tier is put back first, so that the lock alone has to keep the plan empty. It is the
    // mode's state that is locked here, while the league still reports itself unlocked.
    _league.MaxTier.Set(false);
    _states.front().Unlocked.Set(false);
    _scheduler.Leave();
    EXPECT_TRUE(_scheduler.Planned.empty()) << "locked";
}

TEST_F(DungeonPushTest, ADayBeforeOrAfterIsReadOnTheClockOfThatDay) {
    // Central European summer time begins on 28 March 2027 at 02:00, and ends on 31 October at 03:00.
    Play("zone +01:00 2027-03-28T01:00 2027-10-31T01:00");
    const auto at = [](int month, int day, int hour, int offset) {
        return DateTimeOffset(2027, month, day, hour, 0, 0, TimeSpan::FromHours(offset));
    };
    // The end's warning is due six hours before it: in the small hours after a change, and so moved to 19:00 the
    // evening before, on the clock of that evening.
    const std::tuple<DateTimeOffset, DateTimeOffset, DateTimeOffset> cases[] = {
        {at(3, 27, 12, 1), at(3, 28, 7, 2), at(3, 27, 19, 1)},
        {at(10, 30, 12, 2), at(10, 31, 7, 1), at(10, 30, 19, 2)},
    };
    // Both cases expect 7 hours, from noon to 19:00 on one offset. Were the end's offset used for
    // the evening before, March would give 6 hours and October 8.
    for (const auto& [now, end, due] : cases) {
        Phone().Clock.Set(now);
        Step();
        // A start in the past makes this a running event, for which the warning of the end is
        // planned and not the start.
        _league.Start = now.AddDays(-1);
        _league.End = end;
        _scheduler.Planned.clear();
        _scheduler.Leave();
        ASSERT_EQ(_scheduler.Planned.size(), 1u) << now.ToString();
        EXPECT_NEAR(_scheduler.Planned[0].second, (due - now).TotalSeconds(), 1) << now.ToString();
    }
}

} // namespace

} // namespace brackwold
