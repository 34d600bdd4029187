#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "game/app/notifications/i_push_notification_service.h"

#include <map>

namespace brackwold {

class IADFreeDailyRewardsModel;
class IBattlePassModel;
class IClock;
class IDispatcher;
class IEnergyModel;
class IQuestsPoolModel;
class IRandom;
class ITimeProvider;
class IWeeklyResetStrategy;
class ItemCatalog;
struct EnergyConfig;
struct PushNotificationConfig;

/// Makes notifications from their configured wordings, one drawn at random.
class PushNotificationFactory final : public IPushNotificationFactory {
public:
    PushNotification Create(PushNotificationType type, DateTimeOffset fireTime) override;
    PushNotification Create(PushNotificationType type, std::string title, std::string text,
                            DateTimeOffset fireTime) override;

private:
    const PushNotificationConfig& _config = Inject();
    IRandom& _random = Inject();
};

/// Plans the reminders each time the app goes to the background or quits: the inactivity reminders, then whatever
/// the features make worth saying from that moment on. Optional ones are capped at two for each day they fall on.
class PushNotificationScheduler final : public IPushNotificationScheduler, public IInitializable {
public:
    static constexpr int OptionalPerDay = 2;
    static constexpr double LeastSeconds = 60;

    void Initialize() override;

    void ScheduleNotification(PushNotificationType type, double secondsFromNow) override;
    void ScheduleNotification(PushNotificationType type, std::string title, std::string text,
                              double secondsFromNow) override;
    void Cancel(PushNotificationType type) override { _service.Cancel(type); }
    Observable<Unit> OnScheduleTriggered() const override { return _scheduleTriggered; }

    /// One pass, as on leaving the game.
    void ScheduleNotifications();

private:
    /// False when the notification is not to be made: too soon, not configured, or past the day's cap.
    bool PassesGate(PushNotificationType type, double secondsFromNow);
    DateTimeOffset Now() const;
    DateTimeOffset Today() const;
    double SecondsUntil(DateTimeOffset localTime) const;

    IPushNotificationService& _service = Inject();
    IPushNotificationFactory& _factory = Inject();
    const PushNotificationConfig& _config = Inject();
    IDispatcher& _dispatcher = Inject();
    ITimeProvider& _timeProvider = Inject();
    const IClock& _clock = Inject();
    IDisposer& _disposer = Inject();
    IEnergyModel& _energy = Inject();
    const EnergyConfig& _energyConfig = Inject();
    const ItemCatalog& _catalog = Inject();
    IADFreeDailyRewardsModel& _dailyRewards = Inject();
    IQuestsPoolModel& _quests = Inject();
    IWeeklyResetStrategy& _weeklyReset = Inject();
    IBattlePassModel& _battlePass = Inject();
    std::map<int, int> _optionalPerDay;
    Subject<Unit> _scheduleTriggered;
};

} // namespace brackwold
