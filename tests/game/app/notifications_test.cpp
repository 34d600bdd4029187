#include "engine/device/local_notifications.h"
#include "engine/device/preference_store.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/notifications/push_notification_scheduler.h"
#include "game/app/notifications/push_notification_storage.h"
#include "game/app/time/i_time_provider.h"
#include "game/run/level/i_level_model.h"
#include "game/shop/panel/shop_panel_view.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <string>
#include <tuple>

namespace brackwold {
namespace {

class NotificationsTest : public GameTest {
protected:
    IPushNotificationService& Service() const { return Resolve<IPushNotificationService>(); }
    PushNotificationScheduler& Scheduler() const { return Resolve<PushNotificationScheduler>(); }
    const std::vector<LocalNotification>& Planned() const { return Resolve<LocalNotifications>().Planned(); }
    PushNotification Of(PushNotificationType type, double hours = 2) const {
        return Resolve<IPushNotificationFactory>().Create(type, Resolve<IClock>().LocalNow().AddHours(hours));
    }
};

TEST_F(NotificationsTest, ATypeIsPlannedOnceAndItsGroupSharesTheSwitch) {
    Play("wait 1");
    Service().Schedule(Of(PushNotificationType::DailyRewardsRefreshed, 2));
    Service().Schedule(Of(PushNotificationType::DailyRewardsRefreshed, 3));
    ASSERT_EQ(Planned().size(), 1u);
    const auto stored = Resolve<IPushNotificationStorage>().ScheduledNotifications();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].NotificationId, Planned()[0].Id) << "the second replaces the first";
    EXPECT_EQ(Planned()[0].IntentData, R"({"url":"brk://brackwold?shop"})");

    Service().SetNotificationsEnabled(PushNotificationType::DailyQuestsNotCompleted, false);
    EXPECT_FALSE(Service().GetNotificationsEnabled(PushNotificationType::WeeklyQuestsRefreshed));
    Service().Schedule(Of(PushNotificationType::WeeklyQuestsRefreshed));
    Service().Schedule(Of(PushNotificationType::DailyQuestsNotCompleted));
    EXPECT_EQ(Planned().size(), 1u) << "the weekly quests follow the daily quests' switch";

    Service().Schedule(Of(PushNotificationType::EnergyRefilled, -1));
    EXPECT_EQ(Planned().size(), 1u) << "a time in the past is dropped";

    Service().SetNotificationsEnabled(false);
    EXPECT_TRUE(Planned().empty());
    EXPECT_TRUE(Resolve<IPushNotificationStorage>().ScheduledNotifications().empty());
}

TEST_F(NotificationsTest, AStoredIdIsWithdrawnAfterARestart) {
    Play("wait 1");
    Service().Schedule(Of(PushNotificationType::EnergyRefilled));
    const auto energy = [this] {
        std::vector<std::string> ids;
        for (const LocalNotification& planned : Planned())
            if (planned.Title == "Energy full")
                ids.push_back(planned.Id);
        return ids;
    };
    Restart();
    Play("wait 1");
    const std::vector<std::string> before = energy();
    ASSERT_EQ(before.size(), 1u);
    Service().Schedule(Of(PushNotificationType::EnergyRefilled, 5));
    const std::vector<std::string> after = energy();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0], before[0]);
}

// One that falls due while the game runs hands its link on at once. In a fight the link waits until the player is back
// on the main screen: the shop does not open over the fight, which goes on, and opens once the run is over.
TEST_F(NotificationsTest, AShopLinkThatFallsDueInAFightWaitsForTheMainScreen) {
    StartRun(*this);
    Service().Schedule(Of(PushNotificationType::DailyRewardsRefreshed, 2.0 / 3600));
    const auto runTime = [this] { return Resolve<ILevelModel>().RunTime().Value(); };
    const auto isShopOpen = [this] { return Resolve<IPanelManagementService>().IsOpen<ShopPanelView>(); };
    Wait(3);
    const float due = runTime();
    Wait(2);
    EXPECT_FALSE(isShopOpen());
    EXPECT_GT(runTime(), due) << "the fight stopped";

    Play("die \n until GameOverPanel \n tap Give up \n tap Continue \n until shop_panel");
}

TEST_F(NotificationsTest, TheGateKeepsAMinuteAndTwoOptionalOnesADay) {
    Play("wait 1");
    using enum PushNotificationType;
    Scheduler().ScheduleNotification(EnergyRefilled, 59.9);
    EXPECT_TRUE(Planned().empty());
    Scheduler().ScheduleNotification(EnergyRefilled, 60);
    EXPECT_EQ(Planned().size(), 1u);
    // Three optional ones aimed at one day: the third is left out; a priority one is not counted.
    for (const PushNotificationType type : {DailyRewardsRefreshed, WeeklyQuestsRefreshed, DailyQuestsNotCompleted})
        Scheduler().ScheduleNotification(type, 120);
    Scheduler().ScheduleNotification(NewBattlePassSeason, 180);
    EXPECT_EQ(Planned().size(), 4u);
}

TEST_F(NotificationsTest, PlannedDaysFollowTheLocalCalendarAcrossSummerTimeAndTheServersLag) {
    const auto at = [](int year, int month, int day, int hour, int offset) {
        return DateTimeOffset(year, month, day, hour, 0, 0, TimeSpan::FromHours(offset));
    };
    // Central European time has summer time from 28 March to 31 October 2027.
    const std::string europe = "zone +01:00 2027-03-28T01:00 2027-10-31T01:00 \n";
    using enum PushNotificationType;
    // The new season is announced at 08:00 on the day after the midnight that begins it, whether the countdown to that
    // midnight was counted before or after the server's answer to the last change of the clock. Each case ends in a
    // pass: on quitting, or on going to the background and back.
    const std::tuple<std::string, PushNotificationType, DateTimeOffset> cases[] = {
        {"zone +09:00 \n clock 2026-12-31T23:58+09:00 \n restart", NewBattlePassSeason, at(2027, 1, 2, 8, 9)},
        {"wait 2 \n background \n foreground", NewBattlePassSeason, at(2027, 1, 2, 8, 9)},
        {europe + "clock 2027-01-01T00:30+01:00 \n wait 2 \n background \n foreground", NewBattlePassSeason,
         at(2027, 2, 2, 8, 1)},
        {europe + "clock 2027-03-15T12:00+01:00 \n wait 2 \n restart", NewBattlePassSeason, at(2027, 4, 2, 8, 2)},
        {europe + "clock 2027-03-27T12:00+01:00 \n restart", Inactive1d, at(2027, 3, 28, 12, 2)},
        {europe + "clock 2027-10-30T12:00+02:00 \n restart", Inactive1d, at(2027, 10, 31, 12, 1)},
    };
    for (const auto& [steps, type, due] : cases) {
        Play(steps);
        const std::optional<DateTimeOffset> planned =
            Resolve<IPushNotificationStorage>().GetCachedNotificationFireTime(type);
        ASSERT_TRUE(planned) << steps;
        EXPECT_LT((*planned - due).Abs(), TimeSpan::FromMinutes(1)) << steps << " planned " << planned->ToString();
    }
}

} // namespace
} // namespace brackwold
