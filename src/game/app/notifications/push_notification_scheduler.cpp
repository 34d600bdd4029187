/*
 * Plans notifications when the app is paused or quits, and makes their contents from the config. A
 * pass first plans the inactivity reminders, then lets subscribers add their own, and last plans
 * those for energy, daily rewards, quests and the battle pass. All but the inactivity reminders go
 * through PassesGate, which counts optional ones by day, and then through the factory to the
 * service. Clock times are worked out as local readings and turned into seconds from now.
 */
#include "game/app/notifications/push_notification_scheduler.h"

#include "base/random/i_random.h"
#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/notifications/push_notification_config.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/time/i_dispatcher.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/energy/i_energy_model.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"
#include "game/meta/quests/quest_type.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

constexpr double Day = 86'400;
constexpr double Hour = 3'600;

struct InactivityReminder {
    PushNotificationType Type;
    int Days;
};

constexpr InactivityReminder InactivityReminders[] = {{PushNotificationType::Inactive1d, 1},
                                                      {PushNotificationType::Inactive3d, 3},
                                                      {PushNotificationType::Inactive7d, 7},
                                                      {PushNotificationType::Inactive14d, 14},
                                                      {PushNotificationType::Inactive30d, 30}};

} // namespace

// Throws for a type without an entry, so the scheduler looks the type up before it calls. An entry
// without wordings still gives a notification, with an empty title and text.
PushNotification PushNotificationFactory::Create(PushNotificationType type, DateTimeOffset fireTime) {
    const NotificationContent* content = _config.Find(type);
    if (!content)
        throw std::invalid_argument(fmt::format("No content found for PushNotificationType: {}", type));
    const auto variant = _config.GetNotificationContent(type, _random);
    return {type, variant ? variant->Title() : std::string{}, variant ? variant->Text() : std::string{}, fireTime,
            content->IntentData()};
}

// The caller's title and text replace the configured wordings, but the link still comes from the
// type's entry.
PushNotification PushNotificationFactory::Create(PushNotificationType type, std::string title, std::string text,
                                                 DateTimeOffset fireTime) {
    const NotificationContent* content = _config.Find(type);
    if (!content)
        throw std::invalid_argument(fmt::format("No content found for PushNotificationType: {}", type));
    return {type, std::move(title), std::move(text), fireTime, content->IntentData()};
}

// Should both events come for one exit, the second pass does no harm: the service replaces a
// type's earlier notification with the new one.
void PushNotificationScheduler::Initialize() {
    Merge(_dispatcher.OnApplicationPauseEnter(), _dispatcher.OnApplicationQuit())
        .Subscribe([this] { ScheduleNotifications(); })
        .AddTo(_disposer);
}

DateTimeOffset PushNotificationScheduler::Now() const {
    return _clock.ToLocal(_timeProvider.UtcNow());
}

DateTimeOffset PushNotificationScheduler::Today() const {
    return Now().Date();
}

// Negative for a time already past, which PassesGate then turns away. At 20:00 on the evening
// before the clocks go forward, 11:00 the next morning is 14 hours away, not 15.
double PushNotificationScheduler::SecondsUntil(DateTimeOffset localTime) const {
    // A reading of the local clock: summer time may begin or end before it comes.
    return (_clock.AsLocal(localTime) - Now()).TotalSeconds();
}

// Call it once for each notification, since asking already takes one of the day's places.
bool PushNotificationScheduler::PassesGate(PushNotificationType type, double secondsFromNow) {
    const NotificationContent* content = _config.Find(type);
    // Comes before the count, so that a notification that is too soon or not configured takes no
    // place under the cap.
    if (secondsFromNow < LeastSeconds || !content)
        return false;
    if (content->_notificationType == NotificationType::Optional) {
        const int day = Now().AddSeconds(secondsFromNow).DayNumber();
        // The count is raised before the comparison: the first two of a day give 1 and 2 and pass,
        // the third gives 3 and is dropped.
        if (++_optionalPerDay[day] > OptionalPerDay)
            return false;
    }
    return true;
}

void PushNotificationScheduler::ScheduleNotification(PushNotificationType type, double secondsFromNow) {
    if (PassesGate(type, secondsFromNow))
        _service.Schedule(_factory.Create(type, Now().AddSeconds(secondsFromNow)));
}

void PushNotificationScheduler::ScheduleNotification(PushNotificationType type, std::string title, std::string text,
                                                     double secondsFromNow) {
    if (PassesGate(type, secondsFromNow))
        _service.Schedule(_factory.Create(type, std::move(title), std::move(text), Now().AddSeconds(secondsFromNow)));
}

void PushNotificationScheduler::ScheduleNotifications() {
    using enum PushNotificationType;
    // Each pass counts afresh; otherwise the places taken by an earlier pass would shut out the
    // same reminders now.
    _optionalPerDay.clear();
    // The reminders of a player who stays away go past the gate and the cap.
    for (const InactivityReminder& reminder : InactivityReminders) {
        // Without an entry the factory would throw, and a reminder planned while the type was
        // still configured has to be withdrawn.
        if (!_config.Find(reminder.Type))
            _service.Cancel(reminder.Type);
        else
            _service.Schedule(_factory.Create(reminder.Type, _clock.AsLocal(Now().AddDays(reminder.Days))));
    }
    // Subscribers that plan something here take their places under the daily cap ahead of the
    // scheduler's own notifications below.
    _scheduleTriggered.OnNext({});

    // Energy is compared with the energy that a chapter costs, not with the number of the price's entries.
    const std::int64_t levelPrice = _catalog.GetCurrencyAmount(_energyConfig.OneLevelPayment, CurrencyType::Energy);
    // The player must be short of one level's price, yet the time is that of the full refill. With
    // a price of 5, an energy of 4 plans the notice and an energy of 5 does not.
    if (_energy.CurrentAmount().Value() < levelPrice)
        ScheduleNotification(EnergyRefilled, _energy.GetSecondsLeftToFullRefill());

    // Withdrawn first because the gate may plan nothing in its place, and then the old
    // notification would stay on the device.
    _service.Cancel(DailyRewardsRefreshed);
    // At 09:30 with a reward still to collect the notice is set for 11:00 today; once it is
    // collected, or from 11:00 on, it is set for 11:00 tomorrow.
    const bool refreshedToday = Now().Hour() <= 10 && _dailyRewards.CanCollect().Value();
    ScheduleNotification(DailyRewardsRefreshed, SecondsUntil(Today().AddDays(refreshedToday ? 0 : 1).AddHours(11)));

    _service.Cancel(WeeklyQuestsRefreshed);
    _service.Cancel(DailyQuestsNotCompleted);
    // Nine hours after the weekly reset. The test against a day below therefore asks whether the
    // reset is more than 15 hours away: with 20 hours left the sum is 29 and the daily reminder
    // may be planned, with 10 left it is 19 and it is not.
    const double weekly = _weeklyReset.SecondsToReset().Value() + 9 * Hour;
    ScheduleNotification(WeeklyQuestsRefreshed, weekly);
    if (!_quests.QuestsOf(QuestType::Daily).AllRewardsClaimed() && weekly > Day)
        ScheduleNotification(DailyQuestsNotCompleted, SecondsUntil(Today().AddHours(14)));

    // The season ends at a local midnight, give or take the lag of the server's last answer behind the device's clock.
    // Its day is read from the nearest hour: a countdown a moment short would plan the notice a day early.
    const DateTimeOffset seasonEnd =
        _clock.ToLocal(_timeProvider.UtcNow().AddSeconds(_battlePass.SecondsLeftToReset().Value()));
    // A season that ends at 23:59:58 on the 4th becomes 00:29:58 on the 5th, so the notice is set
    // for 08:00 on the 6th. Without the half hour it would be 08:00 on the 5th.
    ScheduleNotification(NewBattlePassSeason, SecondsUntil(seasonEnd.AddMinutes(30).Date().AddDays(1).AddHours(8)));
}

} // namespace brackwold
