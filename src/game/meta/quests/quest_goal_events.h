#pragma once

#include "base/inject/inject.h"
#include "base/reactive/observable.h"

namespace brackwold {

class IADFreeDailyRewardsModel;
class ICurrenciesPersistence;
class IGameEventsModel;
class IJewelsModel;
class ILevelStateModel;
class ILogger;
class ILoggedDaysTrackingModel;
class IQuestModel;
class ITalentsModel;
class ITimeLimitedEventRewardsModel;
class ITransactionProcessor;
enum class WeaponId;
struct PowerUpsConfig;

/// Knows what counts towards each goal.
class QuestGoalEvents {
public:
    /// The amounts to add to the quest, from now on. The quest must outlive the subscription.
    Observable<float> Watch(const IQuestModel& quest);

private:
    /// The evolution of the drawn weapon counts too.
    bool IsCorrectWeapon(int seed, WeaponId weapon) const;
    Observable<float> UnhurtWaves();
    Observable<float> PickUpsInOneWave(int count);
    float CountDailyRewardAd(const IQuestModel& quest);

    const PowerUpsConfig& _powerUps = Inject();
    IADFreeDailyRewardsModel& _dailyRewards = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IGameEventsModel& _events = Inject();
    IJewelsModel& _jewels = Inject();
    ILevelStateModel& _level = Inject();
    ILoggedDaysTrackingModel& _loggedDays = Inject();
    ILogger& _logger = Inject();
    ITalentsModel& _talents = Inject();
    ITimeLimitedEventRewardsModel& _eventRewards = Inject();
    ITransactionProcessor& _transactions = Inject();
};

} // namespace brackwold
