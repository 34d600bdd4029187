/*
 * Declares the check, which holds no state of its own and reads the player's from the injected
 * models.
 */
#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class ICollectionModel;
class IHeroFeatureModel;
class IProgressPersistence;
class ITalentsModel;
class ITimeLimitedEventModel;
class ITimeLimitedEventRewardsModel;
struct FeatureUnlockConfig;
struct QuestData;

/// Says whether the player could finish a quest if it were drawn now.
class QuestValidationModel {
public:
    bool IsValid(const QuestData& quest) const;

private:
    // Leaves out the enabled flag and the minimum chapter, which IsValid tests first.
    bool IsGoalInReach(const QuestData& quest) const;
    // The level itself is excluded: 80 asks for a hero at 79 or lower.
    bool CanLevelAHeroBelow(int level) const;

    const FeatureUnlockConfig& _unlocks = Inject();
    ICollectionModel& _collection = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IProgressPersistence& _progress = Inject();
    ITalentsModel& _talents = Inject();
    ITimeLimitedEventModel& _event = Inject();
    ITimeLimitedEventRewardsModel& _eventRewards = Inject();
};

} // namespace brackwold
