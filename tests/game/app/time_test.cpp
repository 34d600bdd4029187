#include "engine/application.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/resets/reset_period.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/online/i_backend_model.h"
#include "tests/game/game_fixture.h"

#include <vector>

namespace brackwold {

namespace {

class TimeTest : public GameTest {
protected:
    ICountdownTimer& StartTimer(TimeType type, double seconds) {
        ICountdownTimer& timer = Resolve<ICountdownTimerFactory>().Create(type, _lifetime);
        timer.OnExpire().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
        timer.StartFromNow(seconds);
        return timer;
    }

    void MoveClock(double days) {
        Phone().Clock.Set(Phone().Clock.UtcNow().AddDays(days));
        Step(2);
    }

    int _signals = 0;
    IDisposer& _lifetime = InnermostScope().Lifetime();
};

TEST_F(TimeTest, OnlyRealTimersCountTheTimeInTheBackground) {
    const ICountdownTimer& real = StartTimer(TimeType::Real, 60);
    const ICountdownTimer& unscaled = StartTimer(TimeType::Unscaled, 60);
    Resolve<Application>().SetFocus(false);
    Phone().Clock.Advance(TimeSpan::FromMinutes(10));
    Resolve<Application>().SetFocus(true);
    Wait(1);
    EXPECT_EQ(_signals, 1);
    EXPECT_EQ(real.TimerProgress().Value(), 1);
    EXPECT_NEAR(unscaled.SecondsLeft().Value(), 59, 0.01);
}

TEST_F(TimeTest, PausesHoldScaledTimersAndDoNotStack) {
    ICountdownTimer& timer = StartTimer(TimeType::Scaled, 2);
    Resolve<IPauseService>().Pause();
    Resolve<IPauseService>().Pause();
    Wait(0.5f);
    Resolve<IPauseService>().Unpause();
    Wait(0.5f);
    EXPECT_NEAR(timer.SecondsLeft().Value(), 1.5, 0.01);
    timer.Cancel();
    EXPECT_EQ(_signals, 0);
    timer.StartFromNow(0);
    EXPECT_EQ(_signals, 1);
}

TEST_F(TimeTest, AClockOnlyCountdownPublishesEachWholeSecondAndItsExactEnd) {
    ICountdownTimer& timer = Resolve<ICountdownTimerFactory>().Create(TimeType::Real, _lifetime);
    timer.PublishWholeSecondsOnly();
    std::vector<double> shown;
    timer.SecondsLeft().Changes().Subscribe([&shown](double seconds) { shown.push_back(seconds); }).AddTo(_lifetime);
    timer.StartFromNow(2.5);
    Wait(3);
    ASSERT_EQ(shown.size(), 4U) << "the start, 1.x, 0.x and the end";
    EXPECT_DOUBLE_EQ(shown.front(), 2.5);
    EXPECT_NEAR(shown[1], 2, 0.02);
    EXPECT_NEAR(shown[2], 1, 0.02);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_FALSE(timer.IsRunning().Value());
}

TEST_F(TimeTest, ANewDayOnTheDeviceResetsOnce) {
    Resolve<IDailyResetStrategy>().OnReset().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
    Play("clock +1d\nwait 0.1");
    EXPECT_EQ(_signals, 1);
    MoveClock(-1);
    MoveClock(1);
    EXPECT_EQ(_signals, 1);
}

TEST_F(TimeTest, ANewDayOnTheServerResetsOnce) {
    Wait(1);
    Resolve<IDailyServerLocalTimeResetStrategy>().OnReset().Subscribe([this] { ++_signals; }).AddTo(_lifetime);
    Play("clock +1d\nwait 1");
    EXPECT_EQ(_signals, 1);
    Resolve<IBackendModel>().TryUpdateServerConfig();
    Wait(1);
    EXPECT_EQ(_signals, 1);
}

TEST(ResetPeriods, BeginAtLocalMidnightOnMondaysAndFirsts) {
    const DateTimeOffset sundayNight(2024, 12, 29, 23, 0, 0, TimeSpan::FromHours(-5));
    const DateOnly sunday = GetDateOnly(sundayNight);
    EXPECT_EQ(StartOfPeriod(ResetPeriod::Week, sunday), DateOnly(2024, 12, 23));
    EXPECT_EQ(StartOfPeriod(ResetPeriod::Month, sunday), DateOnly(2024, 12, 1));
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Day, sundayNight), 3600);
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Week, sundayNight), 3600);
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Week, sundayNight.AddHours(1)), 7 * 86400);
    EXPECT_EQ(SecondsToNextPeriod(ResetPeriod::Month, sundayNight), 3600 + 2 * 86400);
}

} // namespace

} // namespace brackwold
